/*
 * Checks what follows an animal, a camera rig that orbits it and a minimap view above it, and the
 * minimap's list of live markers. A case builds its scene through loadAnimal, moves the wolf, the
 * pointer or the ground, runs frames and then compares placements. The pointer axes and the ground
 * are global, so a value set once stays until it is set again or the fixture resets it.
 */
#include <gtest/gtest.h>

#include "game/minimap/MinimapController.h"
#include "game/minimap/MinimapMarker.h"
#include "platform/animal/FreeLookCameraRig.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Ground.h"
#include "tests/unit/platform/animal/AnimalFixture.h"

namespace fen::test {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class FollowersTest : public AnimalFixture {
protected:
    GameObject* wolf() const { return &animal->gameObject(); }
};

TEST_F(FollowersTest, CameraRigSitsBehindItsTargetAndCatchesUp) {
    FreeLookCameraRig* rig = nullptr;
    loadAnimal([&](Scene& s) {
        s.findRoot("Wolf")->transform().setEulerAngles({0, 90, 0});
        rig = &s.createRoot("Rig").addComponent<FreeLookCameraRig>();
        rig->target = s.findRoot("Wolf");
    });
    // Yaw 90 faces the wolf along +X, so the place behind it turns from (0, 2, -4) to (-4, 2, 0).
    // No step() has been called yet, so the rig must be in place once the scene is loaded.
    expectNear(rig->transform().position(), {-4, 2, 0});
    expectNear(rig->transform().forward(), glm::normalize(glm::vec3(4, -2, 0)));

    wolf()->transform().setPosition({10, 0, 0});
    step();
    float first = rig->transform().position().x;
    EXPECT_GT(first, -4.0f);
    EXPECT_LT(first, 6.0f) << "follows smoothly, not at once";
    seconds(1.5);
    expectNear(rig->transform().position(), {6, 2, 0}, 1e-3f);
}

TEST_F(FollowersTest, CameraRigOrbitsByThePointerWithPitchClamped) {
    FreeLookCameraRig* rig = nullptr;
    loadAnimal([&](Scene& s) {
        rig = &s.createRoot("Rig").addComponent<FreeLookCameraRig>();
        rig->target = s.findRoot("Wolf");
    });
    Input::setAxis("Mouse X", 1.0f);
    step(30);  // 3 degrees a frame
    // 30 frames of 3 degrees make 90. The wolf still faces +Z, so the camera's move to -X comes
    // from the orbit alone.
    EXPECT_NEAR(rig->yaw(), 90.0f, 1e-3f);
    expectNear(rig->transform().position(), {-4, 2, 0});
    Input::setAxis("Mouse X", 0.0f);
    Input::setAxis("Mouse Y", -100.0f);
    step();
    EXPECT_EQ(rig->pitch(), rig->maxPitch);
    Input::setAxis("Mouse Y", 100.0f);
    step();
    EXPECT_EQ(rig->pitch(), rig->minPitch);
}

// The camera never goes into the ground: not when the pitch takes it low, not behind a rise.
TEST_F(FollowersTest, CameraRigKeepsClearOfTheGround) {
    struct Case {
        const char* where;
        Ground::HeightFunction ground;
        float pitch;
    };
    // Left alone, the camera would be 2 high and 4 behind the wolf. The bank is 3 high there and
    // would bury it; the slope is -0.5 * -4 = 2 high and would leave it no clearance.
    const Case cases[] = {
        {"looking up from below on flat ground", [](float, float) { return 0.0f; }, -100.0f},
        {"a bank rising steeply behind the wolf", [](float, float z) { return z < -1.5f ? 3.0f : 0.0f; }, 0.0f},
        {"a slope falling away in front", [](float, float z) { return -0.5f * z; }, 0.0f},
    };
    for (const Case& c : cases) {
        Ground::setHeightField(c.ground);
        FreeLookCameraRig* rig = nullptr;
        loadAnimal([&](Scene& s) {
            rig = &s.createRoot("Rig").addComponent<FreeLookCameraRig>();
            rig->target = s.findRoot("Wolf");
        });
        wolf()->transform().setPosition({0, c.ground(0, 0), 0});
        Input::setAxis("Mouse Y", c.pitch);
        step(3);
        Input::setAxis("Mouse Y", 0.0f);
        glm::vec3 eye = rig->transform().position();
        EXPECT_GE(eye.y, Ground::heightAt(eye.x, eye.z) + rig->groundClearance - 1e-4f) << c.where;
        glm::vec3 focus = wolf()->transform().position() + glm::vec3(0, 0.9f, 0);
        // A camera clear of the ground is not enough, as a rise in between could still hide the
        // wolf. The line from 0.9 above the wolf's origin to the camera is sampled every twentieth
        // of its length.
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            glm::vec3 p = glm::mix(focus, eye, t);
            EXPECT_GE(p.y, Ground::heightAt(p.x, p.z))
                << c.where << ": the view to the wolf goes through the ground at " << t;
        }
    }
    Ground::reset();
}

TEST_F(FollowersTest, CameraRigSetTargetJumpsToTheNewTarget) {
    FreeLookCameraRig* rig = nullptr;
    GameObject* cub = nullptr;
    loadAnimal([&](Scene& s) {
        rig = &s.createRoot("Rig").addComponent<FreeLookCameraRig>();
        cub = &s.createRoot("Cub");
        cub->transform().setPosition({0, 0, 30});
    });
    step();
    EXPECT_EQ(rig->transform().position(), glm::vec3(0.0f)) << "no target, no move";
    ComponentRegistry::find("FreeLookCameraRig")->findMethod("SetTarget")->call(*rig, Value(cub));
    step();
    // One frame is enough to reach 30 - 4 = 26: a new target is jumped to, while a target that
    // moves is eased after.
    expectNear(rig->transform().position(), {0, 2, 26});
}

TEST_F(FollowersTest, MinimapStaysAboveItsTargetTurningWithIt) {
    MinimapController* minimap = nullptr;
    loadAnimal([&](Scene& s) {
        GameObject& view = s.createRoot("Minimap");
        view.transform().setEulerAngles({90, 0, 0});
        minimap = &view.addComponent<MinimapController>();
        minimap->height = 40.0f;
    });
    minimap->setTarget(wolf()->transform());
    wolf()->transform().setPosition({3, 0, -2});
    wolf()->transform().setEulerAngles({0, 45, 0});
    step();
    const Transform& view = minimap->transform();
    expectNear(view.position(), {3, 40, -2});
    expectNear(view.forward(), {0, -1, 0});
    // The right side of a view with yaw 45 is (cos 45, 0, -sin 45); the 90 degrees of pitch that
    // point the view down do not tilt this axis.
    expectNear(view.right(), {0.70710678f, 0, -0.70710678f});

    minimap->rotateWithTarget = false;
    wolf()->transform().setPosition({-5, 0, 7});
    wolf()->transform().setEulerAngles({0, 0, 0});
    step();
    expectNear(view.position(), {-5, 40, 7});
    // The wolf's yaw is 0 by now, yet the view keeps the 45 degrees it had when turning was
    // switched off. Its position still follows.
    expectNear(view.right(), {0.70710678f, 0, -0.70710678f});

    const MethodInfo* follow = ComponentRegistry::find("MinimapController")->findMethod("Follow");
    follow->call(*minimap, Value(static_cast<Object*>(nullptr)));
    wolf()->transform().setPosition({1, 0, 1});
    step();
    // A null target ends the following, and the view stays where it last was.
    expectNear(view.position(), {-5, 40, 7});
}

TEST_F(FollowersTest, MinimapListsTheLiveMarkers) {
    MinimapMarker* rabbit = nullptr;
    MinimapMarker* coin = nullptr;
    loadAnimal([&](Scene& s) {
        rabbit = &s.createRoot("Rabbit").addComponent<MinimapMarker>();
        coin = &s.createRoot("Coin").addComponent<MinimapMarker>();
        GameObject& hidden = s.createRoot("Hidden");
        hidden.setActive(false);
        hidden.addComponent<MinimapMarker>();
    });
    EXPECT_EQ(MinimapController::markers(), (std::vector<MinimapMarker*>{rabbit, coin}));
    rabbit->setEnabled(false);
    EXPECT_EQ(MinimapController::markers(), (std::vector<MinimapMarker*>{coin}));
    destroy(coin->gameObject());
    step();
    EXPECT_TRUE(MinimapController::markers().empty());
    // Puts the rabbit back on the list so that the load has a marker to drop. The pointer must not
    // be used once its scene is gone.
    rabbit->setEnabled(true);
    runtime->loadScene(0);
    step();
    EXPECT_TRUE(MinimapController::markers().empty()) << "a scene load takes its markers along";
}

}  // namespace
}  // namespace fen::test
