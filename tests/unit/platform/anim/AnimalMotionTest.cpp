// What an animal's motion shows for what it does: the gait its speed calls for, idling, the attack's
// snap, the flinch, the jump and the fall of death, each blended in without a jump of the pose.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/AnimalMotion.h"
#include "platform/anim/Animator.h"
#include "tests/unit/platform/anim/AnimalRig.h"

namespace fen::test {

namespace {

constexpr float frame = 1.0f / 60.0f;

// Runs the motion for `seconds`, the signals set by `signal` before each frame, and calls `look`
// after each with the time.
void play(AnimalMotion& motion, float seconds, const std::function<void(MotionSignals&, float)>& signal,
          const std::function<void(float)>& look = nullptr) {
    // One signals object lives through the whole run, so a signal that adds to the position moves
    // the animal on, and a value that is not set again keeps its last state.
    MotionSignals s;
    for (float t = 0.0f; t < seconds; t += frame) {
        signal(s, t);
        motion.advance(frame, s);
        if (look) look(t);
    }
}

TEST(AnimalMotionTest, TheAnimatorsBoolsAndPlaysBecomeWhatTheAnimalShows) {
    struct Case {
        const char* name;
        std::function<bool(const MotionSignals&)> shows;
    };
    const Case cases[] = {
        {"Dead", [](const MotionSignals& s) { return s.dead; }},
        {"Attack", [](const MotionSignals& s) { return s.attack; }},
        {"Attack1", [](const MotionSignals& s) { return s.attack; }},
        {"Fighting", [](const MotionSignals& s) { return s.fighting; }},
        {"Jump", [](const MotionSignals& s) { return s.jump; }},
        {"Damaged", [](const MotionSignals& s) { return s.damaged; }},
    };
    for (const Case& c : cases) {
        Animator animator;
        // An animator without the bool set, and no animator at all, both read as nothing
        // happening; the flag has to appear with the bool alone.
        EXPECT_FALSE(c.shows(MotionSignals::read(&animator, glm::vec3(0.0f), 0.0f))) << c.name;
        animator.SetBool(c.name, true);
        EXPECT_TRUE(c.shows(MotionSignals::read(&animator, glm::vec3(0.0f), 0.0f))) << c.name;
        EXPECT_FALSE(c.shows(MotionSignals::read(nullptr, glm::vec3(0.0f), 0.0f))) << c.name;
    }
    Animator animator;
    animator.Play("Hurt");
    animator.Play("Hurt");
    // Plays of Hurt are counted, not flagged, so that two in a row remain two separate hurts for
    // the motion to answer.
    EXPECT_EQ(MotionSignals::read(&animator, glm::vec3(0.0f), 0.0f).hurts, 2u);
    EXPECT_TRUE(animator.bools().empty()) << "a play sets no bool";
}

TEST(AnimalMotionTest, SpeedChoosesTheGait) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    float walk = wolf.clip("walk")->groundSpeed, trot = wolf.clip("trot")->groundSpeed,
          gallop = wolf.clip("gallop")->groundSpeed;
    struct Case {
        float speed;
        std::size_t strongest;  // idle, walk, trot, gallop
    };
    // Speeds come from the clips themselves, so re-timed animations move the expectations with
    // them; 8 m/s is a fixed extra that must also gallop.
    for (Case c : {Case{0.0f, 0}, Case{walk, 1}, Case{trot, 2}, Case{gallop, 3}, Case{8.0f, 3}}) {
        AnimalMotion motion(wolf);
        // No speed is set here: the motion has to work it out from the change in position, speed *
        // frame per step. The two seconds give the blend between gaits time to settle.
        play(motion, 2.0f, [&](MotionSignals& s, float) { s.position.z += c.speed * frame; });
        auto w = motion.gaitWeights();
        EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0f, 1e-5f);
        EXPECT_GT(w[c.strongest], 0.99f) << c.speed << " m/s";
        EXPECT_NEAR(motion.speed(), c.speed, 0.05f);
    }
}

TEST(AnimalMotionTest, StandingStillItBreathesAndLooksAboutOnPlantedFeet) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    AnimalMotion motion(wolf);
    int head = bone(wolf, "head"), ribs = bone(wolf, "ribs");
    float leastYaw = 1e9f, mostYaw = -1e9f, leastBreath = 1e9f, mostBreath = -1e9f, toeMoved = 0.0f;
    std::vector<glm::vec3> firstToes;
    play(
        motion, 6.0f, [](MotionSignals&, float) {},
        [&](float) {
            std::vector<glm::mat4> m;
            wolf.skeleton.modelMatrices(motion.pose(), m);
            // Column 2 of the head's matrix is its forward axis, +Z. Its yaw is atan2(x, z), so
            // looking straight ahead is 0 degrees and looking toward +X is positive.
            glm::vec3 ahead = glm::normalize(glm::vec3(m[static_cast<std::size_t>(head)][2]));
            float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
            leastYaw = std::min(leastYaw, yaw), mostYaw = std::max(mostYaw, yaw);
            float chest = motion.pose()[static_cast<std::size_t>(ribs)].scale.y;
            leastBreath = std::min(leastBreath, chest), mostBreath = std::max(mostBreath, chest);
            auto at = bonePositions(wolf, motion.pose());
            // The first frame's toe positions are the reference, so a slow drift adds up over six
            // seconds instead of hiding in small steps.
            if (firstToes.empty())
                for (int leg = 0; leg < 4; ++leg) firstToes.push_back(at[static_cast<std::size_t>(toe(wolf, leg))]);
            for (int leg = 0; leg < 4; ++leg)
                toeMoved = std::max(toeMoved, glm::length(at[static_cast<std::size_t>(toe(wolf, leg))] -
                                                          firstToes[static_cast<std::size_t>(leg)]));
        });
    EXPECT_GT(mostYaw - leastYaw, 25.0f) << "looks left and right";
    EXPECT_GT(mostBreath - leastBreath, 0.02f) << "breathes";
    EXPECT_LT(toeMoved, 0.01f) << "the feet stay put";
}

TEST(AnimalMotionTest, DeathIsAHalfSecondCollapseOntoTheSideThatStays) {
    for (const char* name : {"wolf", "deer", "rabbit", "bear"}) {
        const SkinnedModel& m = shippedAnimal(name);
        AnimalMotion motion(m);
        int root = bone(m, "root"), ribs = bone(m, "ribs");
        float standing = bonePositions(m, m.skeleton.restPose())[static_cast<std::size_t>(ribs)].y;
        std::vector<std::pair<float, float>> upright;  // time, how upright the body is (1 standing, 0 on its side)
        float lyingHeight = 0.0f;
        // Death begins at one second, so the first second shows the animal standing and the times
        // checked below count from there.
        play(
            motion, 3.0f, [](MotionSignals& s, float t) { s.dead = t >= 1.0f; },
            [&](float t) {
                std::vector<glm::mat4> matrices;
                m.skeleton.modelMatrices(motion.pose(), matrices);
                // Column 1 of the root's matrix is its up axis, and the height part of that unit
                // vector is the cosine of the tilt: 0.15 is about 81 degrees over.
                upright.emplace_back(t, glm::normalize(glm::vec3(matrices[static_cast<std::size_t>(root)][1])).y);
                lyingHeight = matrices[static_cast<std::size_t>(ribs)][3].y;
            });
        // Takes the first sample at or after the time asked for. The last sample can lie just
        // before 2.99 at 60 frames a second, which is why there is a fallback.
        auto at = [&](float t) {
            for (auto [time, up] : upright)
                if (time >= t) return up;
            return upright.back().second;
        };
        EXPECT_GT(at(0.99f), 0.99f) << name << ": standing before";
        EXPECT_GT(at(1.2f), 0.2f) << name << ": still falling a fifth of a second in";
        EXPECT_LT(at(1.65f), 0.15f) << name << ": on its side by about half a second";
        EXPECT_LT(at(2.99f), 0.15f) << name << ": and it stays there";
        EXPECT_LT(lyingHeight, standing * 0.75f) << name << ": lying low";
    }
    // Seen for the first time already dead (an animal come into view), it is already lying.
    const SkinnedModel& wolf = shippedAnimal("wolf");
    AnimalMotion motion(wolf);
    MotionSignals dead;
    dead.dead = true;
    // One frame gives no time for a fall, so the pose can be lying only if the first signals seen
    // are taken as the starting state.
    motion.advance(frame, dead);
    std::vector<glm::mat4> matrices;
    wolf.skeleton.modelMatrices(motion.pose(), matrices);
    EXPECT_LT(glm::normalize(glm::vec3(matrices[static_cast<std::size_t>(bone(wolf, "root"))][1])).y, 0.15f);
}

// The jaw's rotation comes from the local pose, relative to its parent, so moving the head or neck
// does not count as opening. Larger angles mean a wider mouth.
float jawAt(const SkinnedModel& m, const AnimalMotion& motion) {
    return bendDegrees(motion.pose()[static_cast<std::size_t>(bone(m, "jaw"))].rotation);
}

TEST(AnimalMotionTest, AnAttackOpensTheJawAndSnapsItShutAsTheBiteLands) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    {
        AnimalMotion motion(wolf);
        // These starting values fail the checks if the time windows catch no frame.
        float widest = 0.0f, shutAfter = 90.0f;
        play(
            motion, 1.0f, [](MotionSignals& s, float t) { s.attack = t >= 0.5f && t < 0.8f; },
            [&](float t) {
                if (t > 0.5f && t < 0.75f) widest = std::max(widest, jawAt(wolf, motion));
                if (t > 0.85f) shutAfter = std::min(shutAfter, std::abs(jawAt(wolf, motion)));
            });
        EXPECT_GT(widest, 20.0f);
        EXPECT_LT(shutAfter, 3.0f);
    }
    // In a fight the bites land 0.5 s in and then every second: the jaw is open just before each
    // and shut as it lands.
    const SkinnedModel& deer = shippedAnimal("deer");
    AnimalMotion motion(deer);
    std::vector<std::pair<float, float>> jaw;
    // The jaw is logged at t + frame, the time the pose has reached after the advance, so that it
    // can be compared with the moments of the bites.
    play(
        motion, 3.0f, [](MotionSignals& s, float) { s.fighting = true; },
        [&](float t) { jaw.emplace_back(t + frame, jawAt(deer, motion)); });
    for (float bite : {0.5f, 1.5f, 2.5f}) {
        float before = 0.0f, landing = 90.0f;
        for (auto [t, degrees] : jaw) {
            // For the bite at 0.5 s the open window is 0.35 to 0.45 s. The landing window is 0.04
            // s wide, more than two frames of 0.0167 s, so at least two samples fall into it.
            if (t > bite - 0.15f && t < bite - 0.05f) before = std::max(before, degrees);
            if (std::abs(t - bite) < 0.02f) landing = std::min(landing, degrees);
        }
        EXPECT_GT(before, 15.0f) << "before the bite at " << bite;
        EXPECT_LT(landing, 8.0f) << "the bite at " << bite;
    }
}

TEST(AnimalMotionTest, InTheAirTheLegsTuckAndTheLandingGivesAtTheKnees) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    AnimalMotion motion(wolf);
    int body = bone(wolf, "body"), frontToe = toe(wolf, 1);
    auto rest = bonePositions(wolf, wolf.skeleton.restPose());
    float restReach = rest[static_cast<std::size_t>(body)].y - rest[static_cast<std::size_t>(frontToe)].y;
    float tuckedReach = 1e9f, lowestBody = 1e9f;
    // The animal is off the ground from 0.5 to 1.2 s. The tuck is measured in the last 0.2 s of
    // that, once it has had time to form, and the give in the 0.3 s after touching down.
    play(
        motion, 2.0f, [](MotionSignals& s, float t) { s.heightAboveGround = t > 0.5f && t < 1.2f ? 0.6f : 0.0f; },
        [&](float t) {
            auto at = bonePositions(wolf, motion.pose());
            if (t > 1.0f && t < 1.2f)
                tuckedReach = std::min(tuckedReach,
                                       at[static_cast<std::size_t>(body)].y - at[static_cast<std::size_t>(frontToe)].y);
            if (t > 1.2f && t < 1.5f) lowestBody = std::min(lowestBody, at[static_cast<std::size_t>(body)].y);
        });
    EXPECT_LT(tuckedReach, restReach * 0.85f) << "the feet fold up under the body";
    EXPECT_LT(lowestBody, rest[static_cast<std::size_t>(body)].y * 0.95f) << "the landing gives";
}

TEST(AnimalMotionTest, AFlinchFollowsEachHurt) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    // Both motions run in step on the same model and differ in the hurt count alone, so the
    // distance between their heads is the flinch and not idle movement.
    AnimalMotion calm(wolf), hurt(wolf);
    int head = bone(wolf, "head");
    float apart = 0.0f;
    MotionSignals quiet, bitten;
    for (float t = 0.0f; t < 1.0f; t += frame) {
        // The count goes up and stays up; it is the rise that starts a flinch, not the number
        // itself.
        bitten.hurts = t >= 0.5f ? 1u : 0u;
        calm.advance(frame, quiet);
        hurt.advance(frame, bitten);
        if (t > 0.5f && t < 0.7f)
            apart = std::max(apart, glm::length(bonePositions(wolf, calm.pose())[static_cast<std::size_t>(head)] -
                                                bonePositions(wolf, hurt.pose())[static_cast<std::size_t>(head)]));
    }
    EXPECT_GT(apart, 0.03f);
}

TEST(AnimalMotionTest, EachFlinchAndEachFallIsOneBlowTaken) {
    const SkinnedModel& wolf = shippedAnimal("wolf");
    struct Case {
        const char* what;
        std::function<void(MotionSignals&, float)> signal;
        unsigned blows;
    };
    // A blow is a change seen while watching: the count rising, Damaged going from false to true,
    // or dead becoming true. Damaged rises at 0.2 and 0.7 s, giving 2, while signals already
    // present in the first frame set the starting state and give 0.
    const Case cases[] = {
        {"nothing happens", [](MotionSignals&, float) {}, 0u},
        {"two plays of Hurt", [](MotionSignals& s, float t) { s.hurts = t >= 0.2f ? (t >= 0.6f ? 2u : 1u) : 0u; }, 2u},
        {"Damaged held, then raised again",
         [](MotionSignals& s, float t) { s.damaged = (t >= 0.2f && t < 0.4f) || t >= 0.7f; }, 2u},
        {"a killing bite", [](MotionSignals& s, float t) { s.dead = t >= 0.3f; }, 1u},
        {"already lying dead when first seen", [](MotionSignals& s, float) { s.dead = true; }, 0u},
        {"hurts counted before it was seen", [](MotionSignals& s, float) { s.hurts = 5u; }, 0u},
    };
    for (const Case& c : cases) {
        AnimalMotion motion(wolf);
        play(motion, 1.0f, c.signal);
        EXPECT_EQ(motion.blowsTaken(), c.blows) << c.what;
    }
}

TEST(AnimalMotionTest, ChangesOfStateBlendWithoutAJumpInThePose) {
    // The largest move of any bone from one frame to the next, through every change the game makes,
    // stays within what a steady gallop does anyway.
    const SkinnedModel& wolf = shippedAnimal("wolf");
    // Measures bone positions in the model's own space, so travel over the ground adds nothing.
    // The first second is left out to keep the settling from the starting pose out of the result.
    auto largestStep = [&](float seconds, const std::function<void(MotionSignals&, float)>& signal) {
        AnimalMotion motion(wolf);
        std::vector<glm::vec3> last;
        float largest = 0.0f;
        play(motion, seconds, signal, [&](float t) {
            auto at = bonePositions(wolf, motion.pose());
            if (!last.empty() && t > 1.0f)
                for (std::size_t b = 0; b < at.size(); ++b) largest = std::max(largest, glm::length(at[b] - last[b]));
            last = at;
        });
        return largest;
    };
    float gallop = wolf.clip("gallop")->groundSpeed;
    float steady = largestStep(4.0f, [&](MotionSignals& s, float) { s.position.z += gallop * frame; });
    // Speeds of 0, 2, 4.5 and gallop run up to 5 s, then the animal halts, and an attack, a hop, a
    // hurt and death follow at 5.5, 6.2, 7.2 and 8 s. The steady gallop gives a limit that scales
    // with the model, plus a quarter.
    float changing = largestStep(9.0f, [&](MotionSignals& s, float t) {
        float speed = t < 2.0f ? 0.0f : t < 3.0f ? 2.0f : t < 4.0f ? 4.5f : t < 5.0f ? gallop : 0.0f;
        s.position.z += speed * frame;
        s.attack = t > 5.5f && t < 5.7f;
        s.heightAboveGround = t > 6.2f && t < 6.8f ? 0.5f : 0.0f;
        s.hurts = t > 7.2f ? 1u : 0u;
        s.dead = t > 8.0f;
    });
    EXPECT_LT(changing, steady * 1.25f);
}

TEST(AnimalMotionTest, OnASlopeTheFeetMeetTheGroundInsteadOfTheFlat) {
    // Ground rising 0.2 m per metre ahead and 0.1 m per metre to the right, under an animal whose
    // root stands on it; standing and walking, the feet that carry it touch the slope.
    auto slope = [](float x, float z) { return 0.2f * z + 0.1f * x; };
    for (const char* name : {"wolf", "deer", "pig"}) {
        const SkinnedModel& m = shippedAnimal(name);
        for (float speed : {0.0f, m.clip("walk")->groundSpeed}) {
            AnimalMotion motion(m);
            glm::vec3 position(0.0f);
            float worst = 0.0f, worstUnfitted = 0.0f;
            for (float t = 0.0f; t < 3.0f; t += frame) {
                position.z += speed * frame;
                position.y = slope(position.x, position.z);
                MotionSignals s;
                s.position = position;
                motion.advance(frame, s);
                glm::mat4 world = glm::translate(glm::mat4(1.0f), position);
                // The positions have to be taken before fitToGround, which changes the pose the
                // motion returns; the flat ones tell which feet carry the animal.
                auto flat = bonePositions(m, motion.pose());
                motion.fitToGround(world, slope);
                auto fitted = bonePositions(m, motion.pose());
                // The fit still runs during the first second, but is not judged until the animal
                // has settled into its gait.
                if (t < 1.0f) continue;
                for (int leg = 0; leg < 4; ++leg) {
                    auto at = static_cast<std::size_t>(toe(m, leg));
                    // Toes down on the clip's flat ground are the ones carrying the animal.
                    if (flat[at].y > 0.004f) continue;
                    // Adding the position is enough to reach world space, because the world matrix
                    // is a pure translation.
                    glm::vec3 w = position + fitted[at], u = position + flat[at];
                    worst = std::max(worst, std::abs(w.y - slope(w.x, w.z)));
                    // Without the fit, a toe at ground height 0.4 m straight ahead of the root
                    // misses the slope by 0.2 * 0.4 = 0.08 m.
                    worstUnfitted = std::max(worstUnfitted, std::abs(u.y - slope(u.x, u.z)));
                }
            }
            EXPECT_LT(worst, 0.02f) << name << " at " << speed << " m/s";
            EXPECT_GT(worstUnfitted, 0.05f) << name << ": the slope is steep enough to matter";
        }
    }
}

}  // namespace

}  // namespace fen::test
