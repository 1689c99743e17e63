#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

class TriggerEventsTest : public PhysicsFixture {};

TEST_F(TriggerEventsTest, EachMeetingEntersOnceAndLeavesOnce) {
    GameObject* player = nullptr;
    loadBuilt([&](Scene& s) {
        player = &mover(s, "Player", {-5, 0, 0});
        sphereTrigger(s, "Rabbit", {0, 0, 0}, 1.5f);
    });
    EXPECT_TRUE(eventsOver(3).empty());
    // Walking through the trigger in small steps: one enter on the way in, one exit on the way out.
    Journal walk;
    for (float x = -5.0f; x <= 5.0f; x += 0.25f) {
        player->transform().setPosition({x, 0, 0});
        for (const auto& e : eventsOver(1)) walk.push_back(e);
    }
    EXPECT_EQ(walk,
              (Journal{"Player enter Rabbit", "Rabbit enter Player", "Player exit Rabbit", "Rabbit exit Player"}));
    // A second meeting is a new one.
    player->transform().setPosition({0, 0, 0.5f});
    EXPECT_EQ(eventsOver(3), (Journal{"Player enter Rabbit", "Rabbit enter Player"}));
}

TEST_F(TriggerEventsTest, BothSidesAndTheBodyHoldersHearOncePerObject) {
    loadBuilt([&](Scene& s) {
        // The wolf's body holds its jaw trigger and its own solid collider.
        GameObject& wolf = mover(s, "Wolf", {0, 0, 0});
        GameObject& jaw = at(wolf.createChild("Jaw"), {0, 0, 1});
        auto& bite = jaw.addComponent<SphereCollider>();
        bite.isTrigger = true;
        bite.setRadius(0.3f);
        jaw.addComponent<TriggerLog>();
        // A deer without a body: a solid box in front of the wolf, touched only by the jaw.
        GameObject& deer = at(s.createRoot("Deer"), {0, 0, 1.6f});
        deer.addComponent<BoxCollider>().setSize({1, 1, 0.8f});
        deer.addComponent<TriggerLog>();
    });
    EXPECT_EQ(TriggerLog::journal, (Journal{"Jaw enter Deer", "Wolf enter Deer", "Deer enter Jaw"}));
    EXPECT_TRUE(eventsOver(5).empty());
}

TEST_F(TriggerEventsTest, ColliderOnTheBodysOwnObjectTellsThatObjectOnce) {
    loadBuilt([&](Scene& s) {
        GameObject& wolf = mover(s, "Wolf", {0, 0, 0});
        wolf.addComponent<TriggerLog>();
        sphereTrigger(s, "Bush", {0, 0, 0.5f});
    });
    // Two logs on the wolf: the object is told once, so each of its components hears it once.
    EXPECT_EQ(TriggerLog::journal, (Journal{"Wolf enter Bush", "Wolf enter Bush", "Bush enter Wolf"}));
}

TEST_F(TriggerEventsTest, DisabledComponentsOfActiveObjectsStillHear) {
    TriggerLog* quiet = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        GameObject& fox = sphereTrigger(s, "Fox", {0, 0, 0.5f});
        quiet = fox.getComponent<TriggerLog>();
        quiet->setEnabled(false);
    });
    EXPECT_EQ(TriggerLog::journal, (Journal{"Player enter Fox", "Fox enter Player"}));
}

TEST_F(TriggerEventsTest, PairsNeedATriggerAndABody) {
    loadBuilt([&](Scene& s) {
        sphereTrigger(s, "StillA", {0, 0, 0});
        sphereTrigger(s, "StillB", {0, 0, 0.5f});
        GameObject& solid = mover(s, "Solid", {10, 0, 0});
        at(s.createRoot("Rock"), {10, 0, 0.3f}).addComponent<SphereCollider>();
        (void)solid;
    });
    // Two triggers without a body, and a body touching only a solid rock: nothing.
    EXPECT_TRUE(eventsOver(3).empty());
}

TEST_F(TriggerEventsTest, CollidersOfOneBodyNeverPairButTwoBodiesDoOnce) {
    loadBuilt([&](Scene& s) {
        GameObject& wolf = mover(s, "Wolf", {0, 0, 0});
        auto& jaw = wolf.createChild("Jaw").addComponent<SphereCollider>();
        jaw.isTrigger = true;
        GameObject& rival = mover(s, "Rival", {0, 0, 0.45f});
        rival.getComponent<SphereCollider>()->isTrigger = true;
    });
    // Wolf's jaw and body overlap each other (same body: nothing); Rival's trigger meets both.
    EXPECT_EQ(TriggerLog::journal,
              (Journal{"Wolf enter Rival", "Rival enter Wolf", "Wolf enter Rival", "Rival enter Jaw"}));
}

TEST_F(TriggerEventsTest, LeavesComeBeforeEntersEachInRegistrationOrder) {
    GameObject* player = nullptr;
    loadBuilt([&](Scene& s) {
        player = &mover(s, "Player", {0, 0, 0});
        sphereTrigger(s, "First", {0, 0, 0});
        sphereTrigger(s, "Second", {0, 0, 0.2f});
        sphereTrigger(s, "Third", {20, 0, 0});
        sphereTrigger(s, "Fourth", {20, 0, 0.2f});
    });
    player->transform().setPosition({20, 0, 0});
    EXPECT_EQ(eventsOver(1),
              (Journal{"Player exit First", "First exit Player", "Player exit Second", "Second exit Player",
                       "Player enter Third", "Third enter Player", "Player enter Fourth", "Fourth enter Player"}));
}

// Ways a trigger can go away while the player stands in it, and how it comes back.
struct GoneAndBack {
    const char* name;
    void (*leave)(GameObject& trigger);
    void (*back)(GameObject& trigger);
};

class TriggerGoneTest : public PhysicsFixture, public ::testing::WithParamInterface<GoneAndBack> {};

TEST_P(TriggerGoneTest, SendsNoLeaveAndEntersAgainWhenBack) {
    GameObject* hare = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        hare = &sphereTrigger(s, "Hare", {0, 0, 0.5f});
    });
    GetParam().leave(*hare);
    EXPECT_TRUE(eventsOver(3).empty());
    GetParam().back(*hare);
    EXPECT_EQ(eventsOver(3), (Journal{"Player enter Hare", "Hare enter Player"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerGoneTest,
    ::testing::Values(GoneAndBack{"ColliderDisabled",
                                  [](GameObject& o) { o.getComponent<SphereCollider>()->setEnabled(false); },
                                  [](GameObject& o) { o.getComponent<SphereCollider>()->setEnabled(true); }},
                      GoneAndBack{"ObjectDeactivated", [](GameObject& o) { o.setActive(false); },
                                  [](GameObject& o) { o.setActive(true); }},
                      GoneAndBack{"ParentDeactivated",
                                  [](GameObject& o) {
                                      GameObject& holder = o.scene()->createRoot("Holder");
                                      o.setParent(&holder);
                                      holder.setActive(false);
                                  },
                                  [](GameObject& o) { o.parent()->setActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEventsTest, DestroyedTriggerDisappearsSilently) {
    GameObject* hare = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        hare = &sphereTrigger(s, "Hare", {0, 0, 0.5f});
    });
    destroy(*hare);
    EXPECT_TRUE(eventsOver(3).empty());
    EXPECT_EQ(world->contactCount(), 0u);
}

TEST_F(TriggerEventsTest, PairTakenOutByAnEarlierHandlerIsNotDelivered) {
    struct Snapper : public Component {
        Collider* victim = nullptr;
        void onTriggerEnter(Collider&) override { victim->setEnabled(false); }
    };
    loadBuilt([&](Scene& s) {
        GameObject& player = mover(s, "Player", {0, 0, 0});
        sphereTrigger(s, "Hare", {0, 0, 0.5f});
        GameObject& mole = sphereTrigger(s, "Mole", {0, 0, -0.5f});
        player.addComponent<Snapper>().victim = mole.getComponent<SphereCollider>();
    });
    // Hearing the hare, the player switches the mole's trigger off: the mole's pair is dropped
    // unheard, and later leaves nothing behind.
    EXPECT_EQ(TriggerLog::journal, (Journal{"Player enter Hare", "Hare enter Player"}));
    EXPECT_TRUE(eventsOver(3).empty());
}

TEST_F(TriggerEventsTest, TriggerMovedOntoAStillBodyIsFound) {
    GameObject* hare = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        hare = &sphereTrigger(s, "Hare", {50, 0, 50});
    });
    EXPECT_TRUE(eventsOver(2).empty());
    hare->transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(eventsOver(1), (Journal{"Player enter Hare", "Hare enter Player"}));
    hare->getComponent<SphereCollider>()->setRadius(0.1f);
    EXPECT_EQ(eventsOver(1), (Journal{"Player exit Hare", "Hare exit Player"}));
}

// The trigger's own transform never changes: only the group above it moves, then turns it away.
TEST_F(TriggerEventsTest, TriggerCarriedByItsParentIsFound) {
    GameObject* herd = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        herd = &at(s.createRoot("Herd"), {50, 0, 50});
        GameObject& hare = herd->createChild("Hare");
        hare.transform().setLocalPosition({0, 0, 2});
        auto& c = hare.addComponent<SphereCollider>();
        c.isTrigger = true;
        c.setRadius(1.0f);
        hare.addComponent<TriggerLog>();
    });
    EXPECT_TRUE(eventsOver(2).empty());
    herd->transform().setPosition({0, 0, -2});
    EXPECT_EQ(eventsOver(1), (Journal{"Player enter Hare", "Hare enter Player"}));
    herd->transform().setEulerAngles({0, 90, 0});
    EXPECT_EQ(eventsOver(1), (Journal{"Player exit Hare", "Hare exit Player"}));
}

// Two triggers on one object, each followed when the object moves, and still after the other goes.
TEST_F(TriggerEventsTest, EveryColliderOfAMovedObjectFollowsIt) {
    GameObject* den = nullptr;
    SphereCollider* far = nullptr;
    loadBuilt([&](Scene& s) {
        mover(s, "Player", {0, 0, 0});
        den = &sphereTrigger(s, "Den", {50, 0, 50});
        far = &den->addComponent<SphereCollider>();
        far->isTrigger = true;
        far->setCenter({0, 0, 10});
    });
    EXPECT_TRUE(eventsOver(2).empty());
    den->transform().setPosition({0, 0, 0});
    EXPECT_EQ(eventsOver(1), (Journal{"Player enter Den", "Den enter Player"}));
    den->transform().setPosition({0, 0, -10});
    EXPECT_EQ(eventsOver(1), (Journal{"Player exit Den", "Den exit Player", "Player enter Den", "Den enter Player"}));
    far->setEnabled(false);
    den->transform().setPosition({0, 0, 0});
    EXPECT_EQ(eventsOver(1), (Journal{"Player enter Den", "Den enter Player"}));
    den->transform().setPosition({0, 0, 30});
    EXPECT_EQ(eventsOver(1), (Journal{"Player exit Den", "Den exit Player"}));
}

TEST_F(TriggerEventsTest, BodyAddedLaterTakesUpTheCollidersBelowIt) {
    GameObject* wolf = nullptr;
    loadBuilt([&](Scene& s) {
        wolf = &at(s.createRoot("Wolf"), {0, 0, 0});
        wolf->createChild("Jaw").addComponent<SphereCollider>().isTrigger = true;
        wolf->addComponent<TriggerLog>();
        at(s.createRoot("Deer"), {0, 0, 0.5f}).addComponent<SphereCollider>();
    });
    EXPECT_TRUE(eventsOver(2).empty());
    Rigidbody& body = wolf->addComponent<Rigidbody>();
    EXPECT_EQ(eventsOver(1), (Journal{"Wolf enter Deer"}));
    // A change of body is a new start for the collider: no leave, and it enters again when its
    // pair counts again.
    body.setEnabled(false);
    EXPECT_TRUE(eventsOver(2).empty());
    body.setEnabled(true);
    EXPECT_EQ(eventsOver(1), (Journal{"Wolf enter Deer"}));
}

TEST_F(TriggerEventsTest, CollidersComeAndGoWithoutDisturbingTheOthers) {
    GameObject* player = nullptr;
    std::vector<GameObject*> hares;
    loadBuilt([&](Scene& s) {
        player = &mover(s, "Player", {0, 0, 0});
        for (int i = 0; i < 6; ++i) hares.push_back(&sphereTrigger(s, "Hare" + std::to_string(i), {i * 10.0f, 0, 0}));
    });
    // Free slots are reused by new registrations; the others keep their contacts.
    hares[1]->setActive(false);
    hares[3]->setActive(false);
    hares[1]->setActive(true);
    frames(1);
    player->transform().setPosition({50, 0, 0});
    EXPECT_EQ(eventsOver(1),
              (Journal{"Player exit Hare0", "Hare0 exit Player", "Player enter Hare5", "Hare5 enter Player"}));
    EXPECT_EQ(world->colliderCount(), 6u);
}

}  // namespace
}  // namespace fen::test
