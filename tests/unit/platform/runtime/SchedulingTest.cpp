/*
 * Checks delayed calls and coroutines against game time, counted in frames of 1/64 second. The
 * fixture loads a scene with one Probe labelled "t"; tests schedule work on it, step frames and
 * read the shared journal. That step is exact in binary, so due times fall on exact frames: 0.25
 * seconds is 16 frames and 0.5 seconds is 32.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

class SchedulingTest : public RuntimeFixture {
protected:
    // Owned by its object, so it is valid only until that object is destroyed or another scene
    // loads.
    Probe* target = nullptr;
    // The base set-up must come first because it creates the runtime that loadBuilt uses. The
    // journal is cleared last, to drop the calls from the loading frame.
    void SetUp() override {
        RuntimeFixture::SetUp();
        loadBuilt([this](Scene& s) {
            target = &s.createRoot("Target").addComponent<Probe>();
            target->label = "t";
        });
        Probe::journal.clear();
    }
    static Journal ticks() {
        Journal t;
        for (const auto& e : Probe::journal)
            if (e.find("tick") != std::string::npos) t.push_back(e);
        return t;
    }
    // Counts only entries labelled "t", so calls on other probes do not disturb the result.
    long bumps() const {
        return std::count_if(Probe::journal.begin(), Probe::journal.end(),
                             [](const std::string& e) { return e.starts_with("t Bump"); });
    }
};

// A zero delay is still deferred: nothing runs inside invoke, and the next frame runs it although
// scaled time stands still.
TEST_F(SchedulingTest, ZeroDelayRunsInTheNextFrameEvenWhilePaused) {
    Time::setTimeScale(0.0f);
    target->invoke("Bump", 0.0f);
    EXPECT_EQ(bumps(), 0);
    frames(1);
    EXPECT_EQ(bumps(), 1);
}

// One second is 64 unpaused frames. 32 before the pause and 31 after it make 63, so the call is
// still waiting, and one more frame runs it.
TEST_F(SchedulingTest, APauseHoldsADelayedCall) {
    target->invoke("Bump", 1.0f);
    frames(32);
    Time::setTimeScale(0.0f);
    frames(500);
    EXPECT_EQ(bumps(), 0);
    Time::setTimeScale(1.0f);
    frames(31);
    EXPECT_EQ(bumps(), 0);
    frames(1);
    EXPECT_EQ(bumps(), 1);
}

// The two calls due at 0.25 run in the order they were scheduled, "o" before "t". The call
// scheduled first is due at 0.5 and runs last, as "t Bump2", because Bump numbers the runs and not
// the requests.
TEST_F(SchedulingTest, CallsRunInDueOrderThenInTheOrderScheduled) {
    target->invoke("Bump", 0.5f);
    auto& other = target->gameObject().addComponent<Probe>();
    other.label = "o";
    other.invoke("Bump", 0.25f);
    target->invoke("Bump", 0.25f);
    frames(40);
    EXPECT_EQ(Probe::journal.size() >= 3, true);
    Journal calls;
    for (const auto& e : Probe::journal)
        if (e.find("Bump") != std::string::npos) calls.push_back(e);
    EXPECT_EQ(calls, (Journal{"o Bump1", "t Bump1", "t Bump2"}));
}

// A delay of 0.1 seconds is 6.4 frames, so ten frames are enough. After the destroy only the
// journal is read, as target no longer points at a live component.
TEST_F(SchedulingTest, RunsForDisabledAndInactiveButNotForDestroyed) {
    target->invoke("Bump", 0.1f);
    target->setEnabled(false);
    target->gameObject().setActive(false);
    frames(10);
    EXPECT_EQ(bumps(), 1);
    target->invoke("Bump", 0.1f);
    runtime->destroy(target->gameObject(), 0.0f);
    frames(10);
    EXPECT_EQ(bumps(), 1);
}

// Nope does not exist, and Say exists but takes an argument, so neither can be queued as a delayed
// call.
TEST_F(SchedulingTest, UnknownOperationLogsAndSchedulesNothing) {
    target->invoke("Nope", 0.0f);
    target->invoke("Say", 0.0f);
    EXPECT_EQ(runtime->scheduler().size(), 0u);
    EXPECT_EQ(Log::count("Probe.Nope"), 1u);
}

// Ticker never ends by itself, so an empty routine list shows that the load dropped it. The 100
// further frames pass the call's 32-frame due time.
TEST_F(SchedulingTest, SceneLoadDropsPendingCallsAndRoutines) {
    target->invoke("Bump", 0.5f);
    target->startCoroutine(target->Ticker(0.25));
    scenes[2] = [](Scene& s) { s.createRoot("Empty"); };
    runtime->loadScene(2);
    frames(1);
    EXPECT_EQ(runtime->scheduler().size(), 0u);
    EXPECT_EQ(runtime->routines().size(), 0u);
    frames(100);
    EXPECT_EQ(bumps(), 0);
}

// The first tick is written inside startCoroutine, before any frame. The second needs all 32
// frames of the wait, and paused frames add none.
TEST_F(SchedulingTest, RoutineRunsToItsFirstWaitAtOnceThenOnScaledTime) {
    target->startCoroutine(target->Ticker(0.5));
    EXPECT_EQ(ticks(), (Journal{"t tick0"}));
    frames(31);
    EXPECT_EQ(ticks(), (Journal{"t tick0"}));
    frames(1);
    EXPECT_EQ(ticks(), (Journal{"t tick0", "t tick1"}));
    Time::setTimeScale(0.0f);
    frames(200);
    EXPECT_EQ(ticks().size(), 2u);
}

// Disabling the component leaves the routine running, so tick1 arrives at frame 16. Deactivating
// the object ends it for good: reactivating does not resume it, though 64 frames would have
// covered several ticks.
TEST_F(SchedulingTest, RoutineSurvivesADisabledComponentButNotADeactivatedObject) {
    target->startCoroutine(target->Ticker(0.25));
    target->setEnabled(false);
    frames(16);
    EXPECT_EQ(ticks().back(), "t tick1");
    target->gameObject().setActive(false);
    target->gameObject().setActive(true);
    frames(64);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "t tick2"), 0);
    EXPECT_EQ(runtime->routines().size(), 0u);
}

// The child's own flag never changes here; losing its active state through the parent is enough to
// end its routine before tick1.
TEST_F(SchedulingTest, RoutineStopsWhenAnAncestorIsDeactivated) {
    GameObject& child = target->gameObject().createChild("Child");
    auto& inner = child.addComponent<Probe>();
    inner.label = "i";
    inner.startCoroutine(inner.Ticker(0.25));
    target->gameObject().setActive(false);
    target->gameObject().setActive(true);
    frames(64);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "i tick1"), 0);
}

// Say is found through the names given in Probe::reflect. A number is refused with FieldError and
// not turned into text.
TEST_F(SchedulingTest, OperationsAreFoundByNameWithTheirArgument) {
    const ComponentType* type = target->componentType();
    ASSERT_NE(type, nullptr);
    type->findMethod("Say")->call(*target, Value("hello"));
    EXPECT_EQ(Probe::journal.back(), "t Say hello");
    EXPECT_THROW(type->findMethod("Say")->call(*target, Value(3)), FieldError);
}

}  // namespace
}  // namespace fen::test
