#include <gtest/gtest.h>

#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

class ForcedContactTest : public PhysicsFixture {
protected:
    GameObject* wolf = nullptr;
    GameObject* deer = nullptr;

    // A wolf with a jaw trigger below it, and a deer far away whose own collider is solid and whose
    // trigger sits on a child.
    void SetUp() override {
        PhysicsFixture::SetUp();
        loadBuilt([&](Scene& s) {
            wolf = &s.createRoot("Wolf");
            wolf->addComponent<Rigidbody>();
            wolf->addComponent<TriggerLog>();
            GameObject& jaw = wolf->createChild("Jaw");
            jaw.addComponent<SphereCollider>().isTrigger = true;
            jaw.addComponent<TriggerLog>();
            deer = &at(s.createRoot("Deer"), {100, 0, 100});
            deer->addComponent<BoxCollider>();
            GameObject& hitbox = deer->createChild("Hitbox");
            hitbox.addComponent<BoxCollider>().isTrigger = true;
            hitbox.addComponent<TriggerLog>();
        });
    }
};

TEST_F(ForcedContactTest, TouchEntersInTheNextStepAndHoldsUntilUntouch) {
    ASSERT_TRUE(world->touch(*wolf, *deer));
    EXPECT_TRUE(TriggerLog::journal.empty());
    EXPECT_EQ(eventsOver(1), (Journal{"Jaw enter Hitbox", "Wolf enter Hitbox", "Hitbox enter Jaw"}));
    EXPECT_TRUE(eventsOver(5).empty());
    ASSERT_TRUE(world->untouch(*wolf, *deer));
    EXPECT_EQ(eventsOver(1), (Journal{"Jaw exit Hitbox", "Wolf exit Hitbox", "Hitbox exit Jaw"}));
    EXPECT_TRUE(eventsOver(3).empty());
}

TEST_F(ForcedContactTest, TouchingARealOverlapChangesNothingAndUntouchLeavesItInside) {
    // The jaw meets the deer's solid box (jaw and wolf hear it) and its hitbox (all three hear it).
    wolf->transform().setPosition({100, 0, 100});
    EXPECT_EQ(eventsOver(1).size(), 5u);
    ASSERT_TRUE(world->touch(*wolf, *deer));
    EXPECT_TRUE(eventsOver(2).empty());
    ASSERT_TRUE(world->untouch(*wolf, *deer));
    EXPECT_TRUE(eventsOver(2).empty());
    wolf->transform().setPosition({0, 0, 0});
    EXPECT_EQ(eventsOver(1).size(), 5u);
}

TEST_F(ForcedContactTest, ForcedContactEndsSilentlyWhenAColliderGoes) {
    ASSERT_TRUE(world->touch(*wolf, *deer));
    frames(1);
    deer->findChild("Hitbox")->setActive(false);
    EXPECT_TRUE(eventsOver(2).empty());
    // Back, it is a new collider: the old touch no longer holds it.
    deer->findChild("Hitbox")->setActive(true);
    EXPECT_TRUE(eventsOver(2).empty());
}

TEST_F(ForcedContactTest, RefusedWithoutALiveColliderOrTrigger) {
    GameObject& bare = scene().createRoot("Bare");
    EXPECT_FALSE(world->touch(bare, *deer));
    EXPECT_FALSE(world->touch(*deer, bare));
    // The wolf's only trigger is its jaw; touching the jaw with itself names one collider twice.
    EXPECT_FALSE(world->touch(*wolf->findChild("Jaw"), *wolf));
    deer->findChild("Hitbox")->getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(world->touch(*wolf, *deer));
    EXPECT_TRUE(eventsOver(2).empty());
}

}  // namespace
}  // namespace fen::test
