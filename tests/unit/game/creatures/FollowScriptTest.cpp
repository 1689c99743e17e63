/*
 * Drives a follower toward the player in small scenes built in code and checks when it is pulled,
 * when it stops and what happens to its own input. load() builds one scene per case under a chosen
 * parent name, runs a frame and then marks the level as started. The tests step time with
 * seconds() and read the follower's flags and position directly. The parent's name decides whether
 * arrival also switches the input off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/creatures/BrenvikInput.h"
#include "game/creatures/FollowScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Ground.h"
#include "tests/unit/game/gameplay/GameplayFixture.h"

namespace fen::test {
namespace {

class FollowScriptTest : public GameplayFixture {
protected:
    GameObject* follower = nullptr;
    FollowScript* follow = nullptr;
    BrenvikInput* input = nullptr;

    // A follower 10 to the side of the player, under a parent of the given name.
    void load(int level, const std::string& parentName) {
        Ground::reset();
        Prefs::setInt(keys::CurrentLevel, level);
        loadLevels(3, 1, [&](Scene& s) {
            GameObject& group = s.createRoot(parentName);
            follower = &group.createChild("Follower");
            follower->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
            follower->addComponent<Animator>();
            follower->addComponent<AnimalController>();
            input = &follower->addComponent<BrenvikInput>();
            input->alwaysForward = true;
            follow = &follower->addComponent<FollowScript>();
        });
        frames(1);
        game->isGameStart = true;
    }
    // Rounds to the nearest frame, since plain truncation could lose one when the division lands
    // just below a whole number.
    void seconds(double s) { frames(static_cast<int>(std::lround(s / dt))); }
    // Measured on the ground plane only, so a difference in height does not count.
    float distanceToTarget() const {
        glm::vec3 way = follow->Target->transform().position() - follower->transform().position();
        return std::sqrt(way.x * way.x + way.z * way.z);
    }
};

TEST_F(FollowScriptTest, OnArrivalOnlyACubStopsItsOwnInput) {
    struct Case {
        const char* parent;
        bool inputKept;
    };
    // "Family Cubs" begins with the cub's name, so this case fails if the name is matched by its
    // start instead of as a whole.
    const Case cases[] = {{"Family Cub", false}, {"Pack", true}, {"Family Cubs", true}};
    for (const Case& c : cases) {
        load(1, c.parent);
        ASSERT_EQ(follow->Target.get(), game->Player.get()) << "outside level 2 the player is the target";
        // The follower's own legs are stopped, so the pull alone brings it in at 1 a second.
        input->character->walkSpeed = input->character->trotSpeed = input->character->runSpeed = 0.0f;
        // From 10 away, 4.9 s leaves 5.1 and the pull is still on; 0.2 s later about 4.9 is left
        // and it has ended, so arrival lies close to 5.
        seconds(4.9);
        EXPECT_TRUE(follow->isDis) << c.parent;
        EXPECT_NEAR(distanceToTarget(), 5.1f, 0.05f) << c.parent;
        seconds(0.2);
        EXPECT_FALSE(follow->isDis) << c.parent;
        EXPECT_EQ(input->enabled(), c.inputKept) << c.parent;
        EXPECT_EQ(input->alwaysForward, c.inputKept) << c.parent;
        // Arrived, it is no longer pulled.
        glm::vec3 there = follower->transform().position();
        seconds(1.0);
        EXPECT_EQ(follower->transform().position(), there) << c.parent;
    }
}

TEST_F(FollowScriptTest, WhileTheLevelIsNotRunningNothingIsPulled) {
    load(1, "Family Cub");
    // load() leaves the level started, so it is stopped before any more frames run.
    game->isGameStart = false;
    glm::vec3 start = follower->transform().position();
    seconds(2.0);
    EXPECT_EQ(follower->transform().position(), start);
    EXPECT_TRUE(follow->isDis);
}

}  // namespace
}  // namespace fen::test
