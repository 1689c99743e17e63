/*
 * Checks four small components, three of which act after a delay: one hides its object, one
 * destroys it and one brings an animal back. Delays are counted in frames of 1/64 s, with a check
 * just before the expected frame where the length is fixed. The fourth must stay silent when the
 * scene has no menu controller.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/creatures/AgainActiveScript.h"
#include "game/creatures/AnimationEnd.h"
#include "game/creatures/DestroyScript.h"
#include "game/creatures/DisabledParticals.h"
#include "platform/runtime/Random.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

using SmallBehavioursTest = StoreFixture;

TEST_F(SmallBehavioursTest, AnEffectHidesItselfTwoSecondsAfterEachShowing) {
    GameObject* effect = nullptr;
    loadBuilt([&](Scene& s) {
        effect = &s.createRoot("Effect");
        // Hidden before the component is added, so the first wait begins with the first showing
        // and not with the load.
        effect->setActive(false);
        effect->addComponent<DisabledParticals>();
    });
    for (int showing = 0; showing < 3; ++showing) {
        effect->setActive(true);
        // Two seconds are 128 frames: still showing after 127, gone after one more. Repeating this
        // shows that each showing gets a full wait of its own.
        frames(127);
        EXPECT_TRUE(effect->activeSelf()) << "showing " << showing;
        frames(1);
        EXPECT_FALSE(effect->activeSelf()) << "showing " << showing;
        frames(20);
    }
}

TEST_F(SmallBehavioursTest, AnObjectWithDestroyScriptGoesOneSecondAfterItStarts) {
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> smoke;
    loadBuilt([&](Scene& s) {
        smoke = &s.createRoot("Smoke");
        smoke->addComponent<DestroyScript>();
    });
    frames(63);
    EXPECT_TRUE(smoke);
    frames(1);
    EXPECT_FALSE(smoke);
}

// The return delay, measured in whole frames of 1/64 s, for many seeds: always 15..19 whole seconds.
TEST_F(SmallBehavioursTest, AnAnimalComesBackAfterAWholeNumberOfSecondsFrom15To19) {
    AgainActiveScript* again = nullptr;
    GameObject* animal = nullptr;
    loadBuilt([&](Scene& s) {
        GameObject& holder = s.createRoot("Holder");
        again = &holder.addComponent<AgainActiveScript>();
        // Kept off while loading, so that each wait starts in the loop, after its seed is set.
        again->setEnabled(false);
        animal = &holder.createChild("Rabbit");
        animal->setActive(false);
    });
    std::set<int> delays;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        again->setEnabled(true);
        int framesTaken = 0;
        // The limit of 21 s ends the loop if the animal stays away; 21 would then enter the set
        // and fail the comparison at the end.
        while (!animal->activeSelf() && framesTaken < 64 * 21) {
            frames(1);
            ++framesTaken;
        }
        ASSERT_EQ(framesTaken % 64, 0) << "seed " << seed;
        delays.insert(framesTaken / 64);
        EXPECT_FALSE(again->enabled()) << "it fires once per enabling";
        animal->setActive(false);
    }
    // Equality asks for both bounds and for every value between them to turn up within the 40
    // seeds.
    EXPECT_EQ(delays, (std::set<int>{15, 16, 17, 18, 19}));
}

TEST_F(SmallBehavioursTest, AnimationEndWithoutAMenuControllerDoesNothing) {
    AnimationEnd* end = nullptr;
    loadBuilt([&](Scene& s) { end = &s.createRoot("Intro").addComponent<AnimationEnd>(); });
    end->AnimEnd();
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace fen::test
