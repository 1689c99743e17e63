/*
 * Builds a small menu scene and steps it frame by frame to check where the backdrop puts its
 * camera, which land it shows and when it turns the wolf. The tests steer it from outside, through
 * the stored ENV value and the active state of the wolf panel and the intro, and compare the
 * camera with shots computed from the stage. build() has to run first, since it sets the object
 * pointers. Motion is judged by the largest step in one frame as well as by the end point, so a
 * cut fails even when it ends in the right place.
 */
#include "game/menus/MenuBackdrop.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/state/ProgressKeys.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

// The menu's backdrop in small: three lands, a stage with a wolf and the rest of the family, the
// camera, the wolf panel and the intro.
class MenuBackdropTest : public StoreFixture {
protected:
    MenuBackdrop* backdrop = nullptr;
    GameObject *camera = nullptr, *stage = nullptr, *wolf = nullptr, *family = nullptr, *panel = nullptr,
               *intro = nullptr;
    std::vector<GameObject*> lands;

    // May run several times in one test, so it empties lands first; otherwise pointers into the
    // previous scene would stay at the front of the list. introShown decides whether the camera
    // starts in flight or on the menu shot.
    void build(bool introShown) {
        loadBuilt([&, introShown](Scene& s) {
            lands.clear();
            for (const char* name : {"Env 1", "Env 2", "Env 3"}) {
                lands.push_back(&s.createRoot(name));
                // All lands start hidden, so one found active was switched on by the backdrop.
                lands.back()->setActive(false);
            }
            camera = &s.createRoot("Camera");
            stage = &s.createRoot("Stage");
            // Away from the origin, an offset wrongly taken as a world position would miss the
            // expected shot.
            stage->transform().setPosition({10.0f, 0.0f, 20.0f});
            wolf = &stage->createChild("Wolves");
            family = &stage->createChild("Family");
            panel = &s.createRoot("WolfPanel");
            panel->setActive(false);
            intro = &s.createRoot("AnimItems");
            intro->setActive(introShown);
            GameObject& holder = s.createRoot("Scenery");
            backdrop = &holder.addComponent<MenuBackdrop>();
            for (GameObject* land : lands) backdrop->environments.push_back(land);
            backdrop->camera = camera;
            backdrop->stage = stage;
            backdrop->turning = {wolf};
            backdrop->family = family;
            backdrop->wolfPanel = panel;
            backdrop->intro = intro;
            // The menu shot, where the flight ends, is not one of these points.
            backdrop->introPath = {{-60.0f, 30.0f, -40.0f}, {-20.0f, 12.0f, 0.0f}};
            backdrop->introSeconds = 8.0f;
        });
    }

    // The offsets are in the stage's own space, so the shots follow the stage wherever it stands.
    glm::vec3 menuShotPosition() const { return stage->transform().transformPoint(backdrop->menuOffset); }
    glm::vec3 choiceShotPosition() const { return stage->transform().transformPoint(backdrop->choiceOffset); }
    glm::vec3 cameraAt() const { return camera->transform().position(); }
    // How far the drift may carry the camera from the menu shot.
    float driftReach() const {
        // An arc is its radius times its angle, here the horizontal offset times the drift in
        // radians. An offset of 5 with a drift of 6 degrees would give 5 * 0.105 = 0.52, and 0.2
        // is added as slack.
        return glm::length(glm::vec2(backdrop->menuOffset.x, backdrop->menuOffset.z)) *
                   glm::radians(backdrop->driftDegrees) +
               0.2f;
    }
    // glm::angle gives the size of a rotation without its axis, so this is the yaw only while the
    // wolf turns about the vertical alone.
    float wolfYaw() const { return glm::degrees(glm::angle(wolf->transform().localRotation())); }
};

TEST_F(MenuBackdropTest, TheChosenLandIsShownAndFollowsTheChoice) {
    struct Case {
        int env;
        int shown;
    };
    // ENV counts from 1 and lands from 0, so 3 shows index 2. Values out of range go to the
    // nearest land: 0 to the first and 7 to the last.
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{2, 1}, Case{0, 0}, Case{7, 2}}) {
        Prefs::setInt(keys::ENV, c.env);
        build(false);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lands[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << "ENV " << c.env;
    }
    Prefs::setInt(keys::ENV, 1);
    build(false);
    Prefs::setInt(keys::ENV, 3);
    // There is no rebuild here: one frame is enough for a running backdrop to take up the new
    // choice.
    frames(1);
    EXPECT_TRUE(lands[2]->activeSelf());
    EXPECT_FALSE(lands[0]->activeSelf());
}

TEST_F(MenuBackdropTest, TheMenuShotDriftsSlowlyRoundTheFamily) {
    build(false);
    EXPECT_LT(glm::distance(cameraAt(), menuShotPosition()), 1e-3f) << "the menu opens on its shot";
    float farthest = 0.0f, largestStep = 0.0f;
    glm::vec3 last = cameraAt();
    // Stepping through a full drift period takes in the farthest point of the swing, wherever it
    // falls.
    for (int i = 0; i < static_cast<int>(backdrop->driftPeriod / dt); ++i) {
        frames(1);
        farthest = std::max(farthest, glm::distance(cameraAt(), menuShotPosition()));
        largestStep = std::max(largestStep, glm::distance(cameraAt(), last));
        last = cameraAt();
    }
    EXPECT_GT(farthest, 0.1f) << "the camera moves";
    EXPECT_LT(farthest, driftReach()) << "but only by the drift";
    EXPECT_LT(largestStep, 0.05f) << "and slowly";
    EXPECT_TRUE(family->activeSelf());
}

TEST_F(MenuBackdropTest, ChoosingAWolfMovesInAndTurnsItWithoutTheFamily) {
    build(false);
    panel->setActive(true);
    frames(1);
    EXPECT_GT(glm::distance(cameraAt(), choiceShotPosition()), 0.5f) << "the camera eases in, it does not cut";
    EXPECT_FALSE(family->activeSelf());
    frames(static_cast<int>(1.0f / dt));
    // The expected yaw is speed times time. The frame stepped before this second counts too, and
    // the tolerance of one degree takes up the rounding to whole frames.
    EXPECT_NEAR(wolfYaw(), backdrop->turnSpeed * (1.0f + 2.0f * dt), 1.0f);
    frames(static_cast<int>(4.0f / dt));
    EXPECT_LT(glm::distance(cameraAt(), choiceShotPosition()), 0.05f);

    panel->setActive(false);
    frames(static_cast<int>(4.0f / dt));
    EXPECT_TRUE(family->activeSelf());
    EXPECT_LT(wolfYaw(), 1.0f) << "the wolf turns back to face the menu's camera";
    // The drift may be anywhere in its swing by now, so the camera is held to the drift's reach
    // and not to the exact shot.
    EXPECT_LT(glm::distance(cameraAt(), menuShotPosition()), driftReach());
}

TEST_F(MenuBackdropTest, TheIntroFliesAlongItsPathAndLandsOnTheMenuShot) {
    build(true);
    // Loading the scene has already run a frame, so the camera may be slightly past the first
    // point.
    EXPECT_LT(glm::distance(cameraAt(), backdrop->introPath.front()), 1.0f);
    glm::vec3 last = cameraAt();
    float largestStep = 0.0f;
    for (int i = 0; i < static_cast<int>(backdrop->introSeconds / dt); ++i) {
        frames(1);
        largestStep = std::max(largestStep, glm::distance(cameraAt(), last));
        last = cameraAt();
    }
    EXPECT_LT(largestStep, 0.5f) << "a flight, not jumps";
    EXPECT_LT(glm::distance(cameraAt(), menuShotPosition()), 0.1f);
    intro->setActive(false);
    frames(2);
    // last is the camera's place in the final frame of the flight, so this measures the handover
    // from the intro to the menu.
    EXPECT_LT(glm::distance(cameraAt(), last), 0.05f) << "the end of the intro does not cut";
}

TEST_F(MenuBackdropTest, SkippingTheIntroEasesTheCameraOntoTheFamily) {
    build(true);
    frames(static_cast<int>(2.0f / dt));
    glm::vec3 inFlight = cameraAt();
    intro->setActive(false);
    float way = glm::distance(inFlight, menuShotPosition());
    frames(1);
    // The bound scales with the way still to go: the first frame may cover less than a tenth of
    // it, wherever the flight was broken off.
    EXPECT_LT(glm::distance(cameraAt(), inFlight), 0.1f * way) << "no cut";
    frames(static_cast<int>(4.0f / dt));
    EXPECT_LT(glm::distance(cameraAt(), menuShotPosition()), driftReach());
}

}  // namespace
}  // namespace fen::test
