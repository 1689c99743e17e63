/*
 * Runs an AnimationEvent frame by frame and counts how often it calls the Probe that sits on the
 * same object. SetUp puts Animator, Probe and event on one "Wolf". The tests then change the
 * watched parameter, the enabled flags or the time scale, let frames pass with seconds(), and
 * compare bumps(). The counts add up within a test, so an expectation depends on the steps before
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

class AnimationEventTest : public RuntimeFixture {
protected:
    // Both point at components of the scene built in SetUp and are not owned here; animator must
    // not be used once a test has destroyed it.
    Animator* animator = nullptr;
    AnimationEvent* event = nullptr;

    void SetUp() override {
        RuntimeFixture::SetUp();
        loadBuilt([this](Scene& s) {
            GameObject& wolf = s.createRoot("Wolf");
            animator = &wolf.addComponent<Animator>();
            animator->parameters = {"Attack", "Moving"};
            wolf.addComponent<Probe>().label = "wolf";
            event = &wolf.addComponent<AnimationEvent>();
            event->setParameter("Attack");
            event->component = "Probe";
            event->operation = "Bump";
            // With these two values the calls fall due 0.5, 1.5, 2.5 s and so on after the
            // parameter turns true.
            event->interval = 1.0f;
            event->firstDelay = 0.5f;
        });
        // The journal is static and outlives a test, so it is emptied for bumps() to start at
        // zero.
        Probe::journal.clear();
    }
    static long bumps() {
        return std::count_if(Probe::journal.begin(), Probe::journal.end(),
                             [](const std::string& e) { return e.starts_with("wolf Bump"); });
    }
    // Rounds to whole frames, so the tests look a little before and after a due moment (0.45 s,
    // then 0.55 s) and not exactly at it.
    void seconds(float s) { frames(static_cast<int>(std::lround(s / dt))); }
};

TEST_F(AnimationEventTest, FiresOncePerIntervalWhileTheParameterIsTrue) {
    seconds(3);
    EXPECT_EQ(bumps(), 0);
    animator->SetBool("Attack", true);
    seconds(0.45f);
    EXPECT_EQ(bumps(), 0);
    seconds(0.1f);
    EXPECT_EQ(bumps(), 1);
    // From 0.55 s to 3.55 s into the stretch, the calls at 1.5, 2.5 and 3.5 s are added: 1 + 3 =
    // 4.
    seconds(3);
    EXPECT_EQ(bumps(), 4);
    animator->SetBool("Attack", false);
    seconds(3);
    EXPECT_EQ(bumps(), 4);
    // A new stretch waits for its first delay again.
    animator->SetBool("Attack", true);
    seconds(0.45f);
    EXPECT_EQ(bumps(), 4);
    seconds(0.1f);
    EXPECT_EQ(bumps(), 5);
}

TEST_F(AnimationEventTest, SilentWhileTheAnimatorOrTheEventIsDisabledOrTimeIsPaused) {
    animator->SetBool("Attack", true);
    animator->setEnabled(false);
    seconds(2);
    animator->setEnabled(true);
    event->setEnabled(false);
    seconds(2);
    event->setEnabled(true);
    Time::setTimeScale(0.0f);
    seconds(2);
    EXPECT_EQ(bumps(), 0);
    // The silent seconds are not made up for: 0.6 s of running time passes the 0.5 s first delay
    // once and gives one call.
    Time::setTimeScale(1.0f);
    seconds(0.6f);
    EXPECT_EQ(bumps(), 1);
}

// An interval of zero means one call for the whole stretch, not one in each frame; only a new
// stretch brings the second.
TEST_F(AnimationEventTest, NonPositiveIntervalFiresOncePerStretch) {
    event->interval = 0.0f;
    event->firstDelay = 0.0f;
    animator->SetBool("Attack", true);
    seconds(2);
    EXPECT_EQ(bumps(), 1);
    animator->SetBool("Attack", false);
    frames(1);
    animator->SetBool("Attack", true);
    seconds(2);
    EXPECT_EQ(bumps(), 2);
}

// The event hears the animator's changes instead of reading it: a parameter the animator only
// learns later, a change of the watched parameter, and the animator going away all reach it.
TEST_F(AnimationEventTest, FollowsTheAnimatorThroughItsChanges) {
    event->setParameter("Howl");
    seconds(1);
    animator->SetBool("Howl", true);
    seconds(0.55f);
    EXPECT_EQ(bumps(), 1) << "a parameter the scene did not declare";
    event->setParameter("Moving");
    seconds(2);
    EXPECT_EQ(bumps(), 1) << "the newly watched parameter is false";
    animator->SetBool("Moving", true);
    seconds(0.55f);
    EXPECT_EQ(bumps(), 2);
    destroy(*animator);
    seconds(2);
    EXPECT_EQ(bumps(), 2) << "no animator, no calls";
    EXPECT_EQ(Log::count("AnimationEvent on /Wolf: no Animator on the object"), 1u);
}

// At this interval about fifteen calls fall due in the 2 s, yet the log may hold just one line for
// the object.
TEST_F(AnimationEventTest, MissingTargetIsReportedOnceAndNothingBreaks) {
    event->operation = "Vanish";
    event->interval = 0.1f;
    animator->SetBool("Attack", true);
    seconds(2);
    EXPECT_EQ(Log::count("AnimationEvent on /Wolf"), 1u);
    EXPECT_EQ(bumps(), 0);
}

}  // namespace
}  // namespace fen::test
