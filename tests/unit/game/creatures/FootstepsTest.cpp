/*
 * Walks an animal through a scene with one snow and one grass sound and counts how often each
 * plays. build() makes new sources each time, so the play counts of one case do not run into the
 * next. walk() moves the animal by hand, one frame at a time, because the steps are expected to
 * follow from its change of position.
 */
#include "game/creatures/Footsteps.h"

#include <gtest/gtest.h>

#include "game/state/ProgressKeys.h"
#include "platform/animal/AnimalController.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class FootstepsTest : public StoreFixture {
protected:
    GameObject* wolf = nullptr;
    AudioSource *snow = nullptr, *grass = nullptr;

    void build() {
        loadBuilt([&](Scene& s) {
            wolf = &s.createRoot("Wolf");
            wolf->addComponent<AnimalController>();
            GameObject& sounds = s.createRoot("Sounds");
            snow = &sounds.createChild("StepSnow").addComponent<AudioSource>();
            grass = &sounds.createChild("StepGrass").addComponent<AudioSource>();
            auto& steps = sounds.addComponent<Footsteps>();
            steps.walkers = {wolf};
            steps.snowStep = snow;
            steps.grassStep = grass;
        });
    }

    // Moves the wolf straight ahead at `pace` metres per second for `seconds`.
    void walk(float pace, float seconds) {
        // The move comes before the frame, so each frame sees a displacement of pace * dt.
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            glm::vec3 at = wolf->transform().position();
            wolf->transform().setPosition(at + glm::vec3(0.0f, 0.0f, pace * dt));
            frames(1);
        }
    }
};

TEST_F(FootstepsTest, StepsSoundOnTheLandsGroundAtAPaceThatFollowsTheSpeed) {
    struct Case {
        int env;
        float pace;
        int fewest, most;
    };
    // The moving cases all cover 10 metres, in 5 s at pace 2 and 1.25 s at pace 8. Fewer steps at
    // the higher pace therefore mean a longer stride, though they follow each other faster. The
    // standing case gets a fixed 3 s, which also avoids dividing by zero.
    for (const Case& c : {Case{1, 2.0f, 9, 12}, Case{2, 2.0f, 9, 12}, Case{3, 8.0f, 6, 9}, Case{1, 0.0f, 0, 0}}) {
        Prefs::setInt(keys::ENV, c.env);
        build();
        walk(c.pace, c.pace > 0.0f ? 10.0f / c.pace : 3.0f);
        AudioSource* heard = c.env == 1 ? snow : grass;
        AudioSource* silent = c.env == 1 ? grass : snow;
        EXPECT_GE(heard->playCount(), c.fewest) << "ENV " << c.env << " at " << c.pace;
        EXPECT_LE(heard->playCount(), c.most) << "ENV " << c.env << " at " << c.pace;
        EXPECT_EQ(silent->playCount(), 0) << "ENV " << c.env;
    }
}

TEST_F(FootstepsTest, ATeleportOrAHiddenAnimalMakesNoSteps) {
    Prefs::setInt(keys::ENV, 2);
    build();
    frames(2);
    // 80 metres within one frame of 1/64 s would be 5120 metres per second.
    wolf->transform().setPosition({0.0f, 0.0f, 80.0f});
    frames(2);
    EXPECT_EQ(grass->playCount(), 0) << "a teleport is no walk";
    wolf->setActive(false);
    // 0.05 per frame is 3.2 metres per second, between paces that do sound in the test above, so
    // the silence comes from the animal being hidden.
    for (int i = 0; i < 64; ++i) {
        wolf->transform().setPosition(wolf->transform().position() + glm::vec3(0.05f, 0.0f, 0.0f));
        frames(1);
    }
    EXPECT_EQ(grass->playCount(), 0);
}

}  // namespace
}  // namespace fen::test
