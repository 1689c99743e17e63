/*
 * Pins the order and timing of the lifecycle calls a Runtime delivers. Scenes are built in
 * lambdas, Probe components write the calls they receive into one static journal, and the tests
 * compare that journal after stepping frames of 1/64 second. loadBuilt already runs one frame, so
 * wake, start and the first update are in the journal when it returns, and tests that care only
 * about later calls clear it first.
 */
#include <gtest/gtest.h>

#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public RuntimeFixture {};

// Adds a Probe and sets its label before the scene wakes, so that even the "awake" entry carries
// the right name. The reference lets callers attach hooks or disable the component while still
// building.
Probe& probe(GameObject& o, const std::string& label) {
    auto& p = o.addComponent<Probe>();
    p.label = label;
    return p;
}

// One frame gives twelve entries in three passes. Awake and enable come as a pair per object,
// parent before child and roots in creation order, so "c" precedes "b" although B is a root.
TEST_F(LifecycleTest, SceneLoadWakesEveryoneBeforeAnyStart) {
    loadBuilt([](Scene& s) {
        GameObject& a = s.createRoot("A");
        probe(a, "a");
        GameObject& c = a.createChild("C");
        probe(c, "c");
        probe(s.createRoot("B"), "b");
    });
    EXPECT_EQ(Probe::journal, (Journal{"a awake", "a enable", "c awake", "c enable", "b awake", "b enable", "a start",
                                       "c start", "b start", "a update", "c update", "b update"}));
}

// The three frames before activation must leave no trace. setActive(true) then delivers awake and
// enable inside the call itself, while start and update wait for the next frame.
TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject* sleeper = nullptr;
    loadBuilt([&](Scene& s) {
        sleeper = &s.createRoot("Sleeper");
        sleeper->setActive(false);
        probe(*sleeper, "s");
    });
    frames(2);
    EXPECT_TRUE(Probe::journal.empty());
    sleeper->setActive(true);
    EXPECT_EQ(Probe::journal, (Journal{"s awake", "s enable"}));
    frames(1);
    EXPECT_EQ(Probe::journal, (Journal{"s awake", "s enable", "s start", "s update"}));
}

// Covers two moments of activation within the loading frame: Late is switched on during the start
// step, Early during the update step.
TEST_F(LifecycleTest, ObjectActivatedMidFrameStartsBeforeItsFirstUpdate) {
    GameObject* early = nullptr;
    loadBuilt([&](Scene& s) {
        early = &s.createRoot("Early");
        early->setActive(false);
        probe(*early, "early");
        probe(s.createRoot("Waker"), "waker").onUpdate = [&](Probe& self) {
            // The counter limits the activation to Waker's first update, which happens in the
            // frame loadBuilt runs.
            if (self.counter++ == 0) early->setActive(true);
        };
        GameObject& late = s.createRoot("Late");
        late.setActive(false);
        probe(late, "late");
        s.findRoot("Waker")->getComponent<Probe>()->onStart = [&s](Probe&) { s.findRoot("Late")->setActive(true); };
    });
    // "late" was activated during the start step and is later in scene order: it starts before updating.
    auto position = [](const std::string& entry) {
        // A missing entry yields the journal's size, which is beyond any real position, so a start
        // that never came fails the comparisons below.
        auto it = std::find(Probe::journal.begin(), Probe::journal.end(), entry);
        return it - Probe::journal.begin();
    };
    EXPECT_LT(position("late start"), position("late update"));
    // Early woke in the update step, after that frame's starts had run, so its start belongs to
    // the next frame.
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "early start"), 0);
    frames(1);
    EXPECT_LT(position("early start"), position("early update"));
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "early start"), 1);
}

// The calls arrive synchronously, since no frame runs after the clear. Toggling the parent reaches
// Child, parent first in both directions, but not Off, whose own active flag is still false.
// Nothing awakes or starts a second time.
TEST_F(LifecycleTest, EnableAndActivationChangesDeliverMatchingCalls) {
    GameObject* parent = nullptr;
    Probe* own = nullptr;
    loadBuilt([&](Scene& s) {
        parent = &s.createRoot("Parent");
        own = &probe(*parent, "p");
        probe(parent->createChild("Child"), "c");
        GameObject& off = parent->createChild("Off");
        off.setActive(false);
        probe(off, "off");
    });
    Probe::journal.clear();
    own->setEnabled(false);
    own->setEnabled(true);
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(Probe::journal, (Journal{"p disable", "p enable", "p disable", "c disable", "p enable", "c enable"}));
}

// The component is disabled before the scene wakes. Awake depends on the object being active,
// while enable, start and update also need the component enabled, so four frames leave a single
// entry.
TEST_F(LifecycleTest, DisabledComponentStillAwakesButNeverStarts) {
    loadBuilt([](Scene& s) { probe(s.createRoot("A"), "a").setEnabled(false); });
    frames(3);
    EXPECT_EQ(Probe::journal, (Journal{"a awake"}));
}

// At 1/64 second a frame, 0.5 seconds is 32 frames. The 100 frames at scale zero count for
// nothing, 31 more reach about 0.484 seconds and the object lives, and two more pass the limit.
TEST_F(LifecycleTest, DestroyWithDelayWaitsInScaledTime) {
    GameObject* doomed = nullptr;
    loadBuilt([&](Scene& s) {
        doomed = &s.createRoot("Doomed");
        probe(*doomed, "d");
    });
    // The handle is what makes the later checks possible: it turns false once the object is
    // destroyed, whereas the raw pointer would dangle.
    Ref<GameObject> handle(doomed);
    runtime->destroy(*doomed, 0.5f);
    Time::setTimeScale(0.0f);
    frames(100);
    EXPECT_TRUE(handle);
    Time::setTimeScale(1.0f);
    frames(31);
    EXPECT_TRUE(handle);
    frames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Probe::journal.back(), "d destroy");
    EXPECT_EQ(scene().rootCount(), 0u);
}

// loadScene only records a request and the next frame applies it, so the later request replaces
// the earlier one and Two is never built. The old scene is disabled and destroyed before the new
// one wakes, and One gets no update in that frame.
TEST_F(LifecycleTest, SceneLoadTearsDownTheOldSceneAndASecondRequestWins) {
    scenes[2] = [](Scene& s) { probe(s.createRoot("Two"), "two"); };
    scenes[0] = [](Scene& s) { probe(s.createRoot("Zero"), "zero"); };
    loadBuilt([](Scene& s) { probe(s.createRoot("One"), "one"); });
    Probe::journal.clear();
    runtime->loadScene(2);
    runtime->loadScene("MainMenu");
    frames(1);
    EXPECT_EQ(Probe::journal,
              (Journal{"one disable", "one destroy", "zero awake", "zero enable", "zero start", "zero update"}));
    EXPECT_EQ(scene().buildIndex(), 0);
    EXPECT_EQ(scene().name(), "MainMenu");
}

// Both the index and the name form log a line and leave the current scene in place, so build index
// 1 survives the frame.
TEST_F(LifecycleTest, UnknownSceneIsRefusedWithALogLine) {
    loadBuilt([](Scene& s) { s.createRoot("One"); });
    runtime->loadScene(7);
    runtime->loadScene("Nowhere");
    frames(1);
    EXPECT_EQ(scene().buildIndex(), 1);
    EXPECT_EQ(Log::count("No scene"), 2u);
}

// References into the copied tree must follow the copy, while references out of it must stay. Here
// top's buddy is Inner, inside the tree, and inner's buddy is Outside.
TEST_F(LifecycleTest, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    GameObject* original = nullptr;
    GameObject* outside = nullptr;
    loadBuilt([&](Scene& s) {
        outside = &s.createRoot("Outside");
        original = &s.createRoot("Holder");
        original->transform().setLocalPosition({1, 2, 3});
        Probe& top = probe(*original, "top");
        top.counter = 7;
        GameObject& inner = original->createChild("Inner");
        top.buddy = &inner;
        probe(inner, "inner").buddy = outside;
    });
    Probe::journal.clear();
    GameObject& copy = runtime->instantiate(*original, nullptr);
    // The copy wakes within instantiate, without a frame. Its entries read "top" and "inner"
    // because the label is a reflected field and is copied too.
    EXPECT_EQ(Probe::journal, (Journal{"top awake", "top enable", "inner awake", "inner enable"}));
    auto* top = copy.getComponent<Probe>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->counter, 7);
    EXPECT_EQ(top->buddy.get(), copy.child(0));
    EXPECT_EQ(copy.child(0)->getComponent<Probe>()->buddy.get(), outside);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
}

// Using an empty Ref throws inside the update. Fine comes after Broken in scene order, so its two
// updates, one from loadBuilt and one from frames(1), show that the exception ended only Broken's
// call.
TEST_F(LifecycleTest, ExceptionInACallIsLoggedAndTheFrameGoesOn) {
    loadBuilt([](Scene& s) {
        probe(s.createRoot("Broken"), "broken").onUpdate = [](Probe&) {
            Ref<GameObject> missing;
            missing->setActive(true);
        };
        probe(s.createRoot("Fine"), "fine");
    });
    frames(1);
    EXPECT_GE(Log::count("/Broken:Probe update"), 1u);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "fine update"), 2);
}

}  // namespace
}  // namespace fen::test
