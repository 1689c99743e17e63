// The gaits as the shipped models play them: each gait's leg phases, feet on the ground and still
// while they carry the animal, joints inside their limits, the body level with a small bob.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/anim/AnimalMotion.h"
#include "tests/unit/platform/anim/AnimalRig.h"

namespace fen::test {

namespace {

// Every shipped model, the wolves' builds included.
const std::vector<std::string> animals = shippedAnimalNames();

// A toe this close to the ground carries weight.
constexpr float contact = 0.006f;

// Selects which landing checks a gait has to pass. Gallop and Bound share theirs, except that only
// Gallop must also leave the ground.
enum class Pattern { FourBeat, Diagonal, Gallop, Bound };

struct GaitCase {
    const char* gait;
    Pattern pattern;
};

std::vector<GaitCase> gaitsOf(const std::string& animal) {
    // The rabbit bounds at every pace: hind feet together, then front feet together.
    if (animal == "rabbit") return {{"walk", Pattern::Bound}, {"trot", Pattern::Bound}, {"gallop", Pattern::Bound}};
    // The animals come from the models directory, so a newly added model is held to these patterns
    // unless it gets a case of its own above.
    return {{"walk", Pattern::FourBeat}, {"trot", Pattern::Diagonal}, {"gallop", Pattern::Gallop}};
}

// Distance between two phases of a cycle of length 1, the short way round, so at most 0.5. For
// 0.95 and 0.05 the plain difference is 0.9 and the result 0.1.
float cyclic(float a, float b) {
    float d = std::fmod(std::abs(a - b), 1.0f);
    return std::min(d, 1.0f - d);
}

// Landing and duty are fractions of the cycle, indexed like legNames. The two ground counts start
// at the opposite extremes so that the first sample replaces them.
struct Footfalls {
    std::array<float, 4> landing{};
    std::array<float, 4> duty{};
    float leastOnGround = 4.0f;
    float mostOnGround = 0.0f;
};

// Samples one cycle at 400 even steps, notes for each toe whether it is below the contact height,
// then reads landings and duty from those rows of flags.
Footfalls footfalls(const SkinnedModel& m, const AnimationClip& clip) {
    const int samples = 400;
    std::array<std::vector<bool>, 4> down;
    Footfalls f;
    for (int k = 0; k < samples; ++k) {
        // Starting again from the rest pose keeps a sample from inheriting anything from the one
        // before.
        LocalPose pose = m.skeleton.restPose();
        clip.sample(clip.duration * static_cast<float>(k) / samples, pose);
        auto at = bonePositions(m, pose);
        int onGround = 0;
        for (int leg = 0; leg < 4; ++leg) {
            bool d = at[static_cast<std::size_t>(toe(m, leg))].y < contact;
            down[static_cast<std::size_t>(leg)].push_back(d);
            onGround += d;
        }
        f.leastOnGround = std::min(f.leastOnGround, static_cast<float>(onGround));
        f.mostOnGround = std::max(f.mostOnGround, static_cast<float>(onGround));
    }
    for (std::size_t leg = 0; leg < 4; ++leg) {
        int count = 0;
        for (int k = 0; k < samples; ++k) {
            count += down[leg][static_cast<std::size_t>(k)];
            // A landing is a sample on the ground whose predecessor is not. The modulo makes
            // sample 0 look back at sample 399, so a foot that is down across the loop point does
            // not seem to land there. With several landings the last one counts; a foot that never
            // lifts keeps 0.
            if (down[leg][static_cast<std::size_t>(k)] &&
                !down[leg][static_cast<std::size_t>((k + samples - 1) % samples)])
                f.landing[leg] = static_cast<float>(k) / samples;
        }
        f.duty[leg] = static_cast<float>(count) / samples;
    }
    return f;
}

TEST(GaitTest, EachGaitSetsItsFeetDownInItsOwnOrder) {
    // The order must match legNames, because these values index the landing array.
    enum { LH, LF, RH, RF };
    for (const std::string& animal : animals) {
        const SkinnedModel& m = shippedAnimal(animal);
        for (const GaitCase& g : gaitsOf(animal)) {
            const AnimationClip* clip = m.clip(g.gait);
            ASSERT_NE(clip, nullptr);
            Footfalls f = footfalls(m, *clip);
            auto& at = f.landing;
            std::string what = std::string(animal) + " " + g.gait;
            for (float d : f.duty) EXPECT_GT(d, 0.15f) << what << ": every foot carries for part of the cycle";
            switch (g.pattern) {
                // Adding 1 before fmod keeps the step positive across the loop point: landings at
                // 0.9 and then 0.15 give 0.25.
                case Pattern::FourBeat:
                    // Lateral sequence: left hind, left front, right hind, right front, a quarter apart.
                    for (auto [a, b] : {std::pair{LH, LF}, {LF, RH}, {RH, RF}, {RF, LH}})
                        EXPECT_NEAR(std::fmod(at[b] - at[a] + 1.0f, 1.0f), 0.25f, 0.05f)
                            << what << " " << a << "->" << b;
                    EXPECT_GE(f.leastOnGround, 2.0f) << what << ": a walk always stands on two feet or more";
                    break;
                case Pattern::Diagonal:
                    // Diagonal partners land together and the two pairs half a cycle apart. Cyclic
                    // distance matters here: landings at 0.99 and 0.01 are 0.02 apart and pass.
                    EXPECT_LT(cyclic(at[LH], at[RF]), 0.03f) << what;
                    EXPECT_LT(cyclic(at[LF], at[RH]), 0.03f) << what;
                    EXPECT_NEAR(cyclic(at[LH], at[LF]), 0.5f, 0.04f) << what;
                    break;
                case Pattern::Gallop:
                case Pattern::Bound:
                    EXPECT_LT(cyclic(at[LH], at[RH]), 0.2f) << what << ": the hind feet land close together";
                    EXPECT_LT(cyclic(at[LF], at[RF]), 0.2f) << what << ": so do the front feet";
                    EXPECT_GT(cyclic(at[LH], at[LF]), 0.3f) << what << ": hind and front pairs take turns";
                    if (g.pattern == Pattern::Gallop) {
                        // Comparing a float exactly is fine here, since the value is a whole
                        // number of feet.
                        EXPECT_EQ(f.leastOnGround, 0.0f) << what << ": a gallop has a moment in the air";
                    }
                    break;
            }
        }
    }
}

// Runs an animal in a straight line at `speed` and reports, per leg, how fast its toe slides while
// it is on the ground and how low it goes.
struct Stance {
    // The fastest horizontal toe speed, in units per second, found in the judged part of any
    // spell.
    float slide = 0.0f;
    float lowest = 1e9f;
    // Counts judged spells only, so a caller can tell a foot that held still from one that never
    // came down.
    int steps = 0;
};

// Moves the animal along +z at a constant speed, advances its motion by the same step and follows
// each toe in the world, where a planted foot should stand still even though the body moves on.
std::array<Stance, 4> runAt(const SkinnedModel& m, float speed, float seconds) {
    AnimalMotion motion(m);
    // Finer than a frame: a small animal's foot is down for only a few hundredths of a second.
    const float dt = 1.0f / 240.0f;
    std::array<Stance, 4> out;
    // Each spell of a toe on the ground; judged when it ends by its middle (setting a foot down and
    // rolling off it take their moment at either end).
    std::array<std::vector<glm::vec3>, 4> spell;
    // Drops a fifth of the points at either end and keeps the fastest move between neighbours in
    // the rest. A spell of 20 points has edge 4, so points 4 to 15 are compared. The step counts
    // only if at least one pair was left to compare.
    auto judge = [&](std::size_t leg) {
        const auto& p = spell[leg];
        std::size_t edge = p.size() / 5;
        for (std::size_t i = edge + 1; i + edge < p.size(); ++i)
            out[leg].slide =
                std::max(out[leg].slide, glm::length(glm::vec2(p[i].x - p[i - 1].x, p[i].z - p[i - 1].z)) / dt);
        if (p.size() > 2 * edge + 1) ++out[leg].steps;
    };
    std::array<float, 4> spellStart{};
    glm::vec3 position(0.0f);
    for (int frame = 0; frame < static_cast<int>(seconds / dt); ++frame) {
        // The position moves before the motion advances, so the pose and the offset added to the
        // toes below belong to the same frame.
        position.z += speed * dt;
        MotionSignals s;
        s.position = position;
        motion.advance(dt, s);
        auto at = bonePositions(m, motion.pose());
        for (std::size_t leg = 0; leg < 4; ++leg) {
            // Adding the position is enough to reach world space because the animal runs straight
            // along z and is never turned.
            glm::vec3 now = position + at[static_cast<std::size_t>(toe(m, static_cast<int>(leg)))];
            bool settled = frame * dt > 1.0f;
            if (settled) out[leg].lowest = std::min(out[leg].lowest, now.y);
            // A spell is judged when the toe lifts, so one still open when the run ends is left
            // out.
            if (now.y < contact) {
                spell[leg].push_back(now);
            } else if (!spell[leg].empty()) {
                // Spells that began before the run settled are not judged.
                if (settled && spellStart[leg] > 1.0f) judge(leg);
                spell[leg].clear();
            }
            // A size of one means the toe touched down in this very frame; a cleared spell has
            // size zero and leaves the start time alone.
            if (spell[leg].size() == 1) spellStart[leg] = frame * dt;
        }
    }
    return out;
}

TEST(GaitTest, FeetStayPlantedWhileTheyCarryTheAnimal) {
    struct Run {
        const char* animal;
        float speed;
    };
    std::vector<Run> runs;
    for (const std::string& animal : animals)
        for (const char* gait : {"walk", "trot", "gallop"}) {
            // Run keeps a bare pointer, which stays valid because the names live in the constant
            // animals list. Each clip is tried at its own ground speed first.
            runs.push_back({animal.c_str(), shippedAnimal(animal).clip(gait)->groundSpeed});
        }
    // The wolf at the controller's walk, trot and run speeds, which are not its clips' own.
    for (float speed : {2.0f, 4.0f, 8.0f}) runs.push_back({"wolf", speed});
    for (const Run& r : runs) {
        auto legs = runAt(shippedAnimal(r.animal), r.speed, 4.0f);
        for (std::size_t leg = 0; leg < 4; ++leg) {
            std::string what = std::string(r.animal) + " at " + std::to_string(r.speed) + " m/s, " + legNames[leg];
            // Without this a foot that never touched the ground would pass the slide check with
            // its initial zero.
            EXPECT_GE(legs[leg].steps, 2) << what << ": the foot comes down, again and again";
            // Sliding would move the toe at about the animal's own speed.
            EXPECT_LT(legs[leg].slide, 0.1f * r.speed) << what;
            EXPECT_GT(legs[leg].lowest, -0.01f) << what << ": the toe does not sink";
        }
    }
}

TEST(GaitTest, NoJointLeavesItsLimitsInAnyClipOrBlend) {
    for (const std::string& animal : animals) {
        const SkinnedModel& m = shippedAnimal(animal);
        // A failed ASSERT leaves only this lambda, so the loops that call it go on to the next
        // pose.
        auto check = [&](const LocalPose& pose, const std::string& what) {
            for (std::size_t b = 0; b < m.skeleton.bones.size(); ++b) {
                const Bone& bone = m.skeleton.bones[b];
                if (!bone.bend) continue;
                glm::quat q = pose[b].rotation;
                float bend = bendDegrees(q);
                ASSERT_GE(bend, bone.bend->minDegrees - 0.5f) << animal << " " << bone.name << " in " << what;
                ASSERT_LE(bend, bone.bend->maxDegrees + 0.5f) << animal << " " << bone.name << " in " << what;
                // With y and z near zero the rotation is about x alone. The limit is the sine of
                // half an angle, so 0.002 allows about 0.23 degrees.
                ASSERT_LT(std::max(std::abs(q.y), std::abs(q.z)), 2e-3f)
                    << animal << " " << bone.name << " turns only fore and aft";
            }
        };
        for (const AnimationClip& clip : m.clips)
            for (int k = 0; k <= 120; ++k) {
                LocalPose pose = m.skeleton.restPose();
                // k runs up to and including 120, so the pose at the very end of the clip is
                // checked too.
                clip.sample(clip.duration * static_cast<float>(k) / 120.0f, pose);
                check(pose, clip.name);
            }
        // And everything the motion blends on its way through speeds and actions.
        AnimalMotion motion(m);
        MotionSignals s;
        const float dt = 1.0f / 60.0f;
        for (int frame = 0; frame < 60 * 9; ++frame) {
            float t = frame * dt;
            // Speeds up by 2 per second to 8 at t = 4, then slows at the same rate to 0 at t = 8;
            // the max keeps the animal from running backwards in the last second.
            float speed = t < 4.0f ? t * 2.0f : std::max(0.0f, 16.0f - t * 2.0f);
            s.position.z += speed * dt;
            // The signals overlap on purpose of coverage: an attack opens each 1.3 s, a hop lasts
            // from 5 to 5.6 s, the hurt counter goes up every 0.7 s (2 at t = 1.5), and death
            // fills the last second.
            s.attack = std::fmod(t, 1.3f) < 0.2f;
            s.heightAboveGround = t > 5.0f && t < 5.6f ? 0.5f : 0.0f;
            s.hurts = static_cast<unsigned>(t / 0.7f);
            s.dead = t > 8.0f;
            motion.advance(dt, s);
            check(motion.pose(), "a blend at " + std::to_string(t) + " s");
        }
    }
}

TEST(GaitTest, TheBodyStaysLevelWithASmallBobAndHeadAndTailFollowThrough) {
    for (const std::string& animal : animals) {
        const SkinnedModel& m = shippedAnimal(animal);
        int body = bone(m, "body"), head = bone(m, "head"), tailTip = bone(m, "tail.3");
        float restHeight = bonePositions(m, m.skeleton.restPose())[static_cast<std::size_t>(body)].y;
        for (const char* gait : {"walk", "trot", "gallop"}) {
            const AnimationClip& clip = *m.clip(gait);
            float low = 1e9f, high = -1e9f, pitch = 0.0f;
            glm::vec3 headLow(1e9f), headHigh(-1e9f), tailLow(1e9f), tailHigh(-1e9f);
            for (int k = 0; k < 100; ++k) {
                LocalPose pose = m.skeleton.restPose();
                clip.sample(clip.duration * static_cast<float>(k) / 100.0f, pose);
                std::vector<glm::mat4> matrices;
                m.skeleton.modelMatrices(pose, matrices);
                const glm::mat4& b = matrices[static_cast<std::size_t>(body)];
                low = std::min(low, b[3].y);
                high = std::max(high, b[3].y);
                // Column 2 is the body's z axis in model space. Once normalized, its y is the sine
                // of the pitch: 0.1 means about 5.7 degrees.
                glm::vec3 forward = glm::normalize(glm::vec3(b[2]));
                pitch = std::max(pitch, std::abs(glm::degrees(std::asin(forward.y))));
                glm::vec3 h(matrices[static_cast<std::size_t>(head)][3]),
                    t(matrices[static_cast<std::size_t>(tailTip)][3]);
                // Grows a box around the path of each bone. The length of its diagonal is compared
                // below, so movement along any axis counts.
                headLow = glm::min(headLow, h), headHigh = glm::max(headHigh, h);
                tailLow = glm::min(tailLow, t), tailHigh = glm::max(tailHigh, t);
            }
            std::string what = std::string(animal) + " " + gait;
            EXPECT_LT(pitch, 7.0f) << what << ": the body stays level";
            EXPECT_GT(high - low, 0.002f) << what << ": the body bobs";
            // The limit scales with the animal: a body resting at 0.6 may bob by less than 0.06.
            EXPECT_LT(high - low, 0.1f * restHeight) << what << ": a small bob";
            EXPECT_GT(glm::length(headHigh - headLow), 0.004f) << what << ": the head moves with the stride";
            EXPECT_GT(glm::length(tailHigh - tailLow), 0.004f) << what << ": so does the tail";
        }
    }
}

}  // namespace

}  // namespace fen::test
