/*
 * Builds an animal's animation clips by sampling functions of time. Each clip supplies a function
 * that returns a Sketch for a moment t; bake calls it at evenly spaced times, has Solver::solve
 * turn each Sketch into a full pose, then splits the poses into channels by bone and path, leaving
 * out what stays at rest. The gaits share locomotion, which first settles speed, stride and cycle
 * length from the rig's leg lengths. The Rig is read throughout and not changed, and nothing is
 * kept between one clip and the next.
 */
#include "tools/modelgen/ClipMaker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/LegIk.h"

namespace fen::tools {

namespace {

constexpr float keysPerSecond = 30.0f;
// A gait is keyed at a fixed count per cycle, so each foot's landing falls on a key.
constexpr float keysPerCycle = 40.0f;
// The idle moves slowly; fewer keys keep its file small.
constexpr float slowKeysPerSecond = 10.0f;
constexpr float tau = 6.2831853f;

// A positive turn about X carries +Z downwards, and the head lies towards +Z, so a positive pitch
// lowers the nose and a negative one raises it.
glm::quat aboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat aboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// Eases from 0 at edge0 to 1 at edge1 with no slope at either end, and holds those values outside.
// The edges must differ, since their distance is the divisor.
float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A curve through (time, value) keys, eased between them.
float keyed(std::initializer_list<std::pair<float, float>> keys, float t) {
    // Needs at least one key, with times ascending; before the first and after the last the end
    // values hold. Keys {0.12, -0.05} and {0.3, 0.28} give 0.115 at t = 0.21, halfway between
    // them.
    auto it = keys.begin();
    if (t <= it->first) return it->second;
    for (auto prev = it++; it != keys.end(); prev = it++)
        if (t <= it->first) return glm::mix(prev->second, it->second, smooth(prev->first, it->first, t));
    return (keys.end() - 1)->second;
}

// One moment of a clip in a few numbers; the solver turns it into bone placements.
struct Sketch {
    // The defaults describe the rest pose, so a clip sets just what it moves. Angles are in
    // degrees, and breath is the share added to the ribs' width and height.
    glm::vec3 bodyOffset{0.0f};
    float bodyPitch = 0.0f, bodyRoll = 0.0f, chestPitch = 0.0f;
    float breath = 0.0f;
    float neckPitch = 0.0f, neckYaw = 0.0f, headPitch = 0.0f, headYaw = 0.0f, jaw = 0.0f;
    std::array<float, 3> tailPitch{}, tailYaw{};
    // Toes in the model's space (nothing: where they rest, moved with the body), and the foot turns.
    std::array<std::optional<glm::vec3>, 4> toe;
    std::array<float, 4> footPitch{};
    // The whole animal rolled onto its side about a point on the ground, in degrees.
    float roll = 0.0f;
    // How far the legs go limp instead of reaching for their toes (0..1).
    float limp = 0.0f;
};

class Solver {
public:
    // Keeps a reference, so the rig must outlive the solver.
    explicit Solver(const Rig& rig) : rig(rig) {}

    LocalPose solve(const Sketch& s) const {
        const Skeleton& sk = rig.skeleton;
        LocalPose pose = sk.restPose();
        auto at = [&](int bone) -> BonePose& { return pose[static_cast<std::size_t>(bone)]; };
        if (s.roll != 0.0f) {
            // Over onto the left side, about the edge of the trunk that meets the ground.
            glm::vec3 pivot(-rig.trunkRadii.x, 0.0f, 0.0f);
            // Turning about the pivot p is a rotation r plus the shift p - r * p, which leaves p
            // where it was. At 90 degrees with a trunk radius w the shift is (-w, w, 0), so a
            // trunk centre that stood above the origin ends at height w, lying on its side.
            glm::quat r = aboutZ(s.roll);
            at(rig.root).rotation = r;
            at(rig.root).translation = pivot - r * pivot;
        }
        // The offset is added because the body's rest translation holds the hip height. Rotations
        // can simply be replaced, as the rig's rest rotations are none.
        at(rig.body).translation += s.bodyOffset;
        at(rig.body).rotation = aboutX(s.bodyPitch) * aboutZ(s.bodyRoll);
        at(rig.chest).rotation = aboutX(s.chestPitch);
        at(rig.ribs).scale = glm::vec3(1.0f + s.breath, 1.0f + s.breath, 1.0f);
        at(rig.neck).rotation = aboutY(s.neckYaw) * aboutX(s.neckPitch);
        at(rig.head).rotation = aboutY(s.headYaw) * aboutX(s.headPitch);
        at(rig.jaw).rotation = aboutX(s.jaw);
        for (std::size_t i = 0; i < 3; ++i) at(rig.tail[i]).rotation = aboutY(s.tailYaw[i]) * aboutX(s.tailPitch[i]);

        std::vector<glm::mat4> model;
        // Must follow the trunk's placement, because the legs are aimed from the moved body and
        // chest. One pass is enough: the loop reads just the matrix of each leg's parent, which
        // lies above the leg in the hierarchy.
        sk.modelMatrices(pose, model);
        for (std::size_t leg = 0; leg < 4; ++leg) {
            const LegChain& c = rig.legs[leg];
            int owner = sk.bones[static_cast<std::size_t>(c.upper)].parent;
            glm::mat4 toOwner = glm::inverse(model[static_cast<std::size_t>(owner)]);
            // The toe's target in the model: where the sketch puts it, else under its hip as at rest.
            glm::vec3 rest = rig.restPosition(c.toe);
            glm::vec3 target = s.toe[leg] ? *s.toe[leg]
                                          : glm::vec3(model[static_cast<std::size_t>(owner)] *
                                                      glm::vec4(rest - rig.restPosition(owner), 1.0f));
            // The IK works from the leg's parent bone, so the target is brought into that bone's
            // space, which undoes the body's shift, pitch and roll for a planted toe.
            glm::vec3 local(toOwner * glm::vec4(target, 1.0f));
            glm::vec3 footVector = sk.bones[static_cast<std::size_t>(c.toe)].rest.translation;
            // The chain is solved to the ankle, so the turned foot is taken off the toe's target.
            // For a foot of length L pointing straight down, pitch 0 puts the ankle L above the
            // toe, and pitch 90 puts it L ahead with the toe trailing.
            glm::vec3 ankle = local - aboutX(s.footPitch[leg]) * footVector;
            LegIk::solve(sk, c, pose, ankle, s.footPitch[leg]);
            if (s.limp > 0.0f) {
                // Lying down, legs fold loosely: the hips bent a little, knees and feet more.
                float sign = rig.front[leg] ? -1.0f : 1.0f;
                // Hind and front legs bend opposite ways at the middle joint, hence the sign: 35
                // degrees for a hind leg, -35 for a front one.
                const float relaxed[3] = {-10.0f * sign, 35.0f * sign, 20.0f};
                int bones[3] = {c.upper, c.lower, c.foot};
                for (int k = 0; k < 3; ++k) {
                    glm::quat limpTurn = aboutX(relaxed[k]);
                    BonePose& b = at(bones[k]);
                    // Blends from the IK result, so limp = 0.5 is halfway to the loose fold and at
                    // 1 the toe target no longer counts.
                    b.rotation = glm::slerp(b.rotation, limpTurn, s.limp);
                }
            }
        }
        return pose;
    }

private:
    const Rig& rig;
};

// Keys every bone that moves in the clip from a sketch per moment.
AnimationClip bake(const Rig& rig, const Solver& solver, std::string name, float duration, bool loops,
                   float groundSpeed, const std::function<Sketch(float)>& sketchAt, float rate = keysPerSecond) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = duration;
    clip.loops = loops;
    clip.groundSpeed = groundSpeed;
    // The extra key puts one on each end of the clip: 0.6 s at 30 a second gives 19 keys. At least
    // two are needed, since keys - 1 divides below.
    int keys = std::max(2, static_cast<int>(std::round(duration * rate)) + 1);
    std::vector<LocalPose> poses;
    std::vector<float> times;
    for (int k = 0; k < keys; ++k) {
        float t = duration * static_cast<float>(k) / static_cast<float>(keys - 1);
        times.push_back(t);
        poses.push_back(solver.solve(sketchAt(t)));
    }
    const Skeleton& sk = rig.skeleton;
    for (std::size_t bone = 0; bone < sk.bones.size(); ++bone) {
        const BonePose& rest = sk.bones[bone].rest;
        bool moves[3] = {false, false, false};
        for (const LocalPose& p : poses) {
            moves[0] |= glm::length(p[bone].translation - rest.translation) > 1e-5f;
            // The absolute value is taken because q and -q are the same rotation. The threshold is
            // a turn of about a twentieth of a degree.
            moves[1] |= std::abs(glm::dot(p[bone].rotation, rest.rotation)) < 1.0f - 1e-7f;
            moves[2] |= glm::length(p[bone].scale - rest.scale) > 1e-5f;
        }
        const AnimationChannel::Path paths[3] = {AnimationChannel::Path::Translation, AnimationChannel::Path::Rotation,
                                                 AnimationChannel::Path::Scale};
        for (int path = 0; path < 3; ++path) {
            if (!moves[path]) continue;
            AnimationChannel c;
            c.bone = static_cast<int>(bone);
            c.path = paths[path];
            c.times = times;
            for (const LocalPose& p : poses) {
                const BonePose& b = p[bone];
                // Values are four wide for each path: translation and scale are padded with 0, and
                // rotations are stored in the order x, y, z, w. There is one value for each entry
                // in times.
                if (path == 0) c.values.emplace_back(b.translation, 0.0f);
                if (path == 1) c.values.emplace_back(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w);
                if (path == 2) c.values.emplace_back(b.scale, 0.0f);
            }
            clip.channels.push_back(std::move(c));
        }
    }
    return clip;
}

// Rounds down rather than towards zero, so negative input wraps as well: -0.25 gives 0.75.
float fraction(float x) { return x - std::floor(x); }

// Speeds of walk, trot and gallop as multiples of √(g × hip height).
constexpr float walkFroude = 0.45f, trotFroude = 1.2f, gallopFroude = 3.0f;

// The gait is taken by value because speed, bob and seconds are filled in or rescaled here; the
// caller's description stays as it was.
AnimationClip locomotion(const Rig& rig, const Solver& solver, const char* name, Gait g, float froude) {
    // The body rides a little lower the faster the gait, and a foot reaches only so far fore and aft
    // of its hip at that height; a quicker cycle keeps a long stride within reach.
    const float h = std::min(rig.hipHeight, rig.shoulderHeight);
    // A speed of zero or less asks for one suited to the size: with h = 0.5 the root is about
    // 2.21, so a trot gets about 2.66.
    if (g.speed <= 0.0f) g.speed = froude * std::sqrt(9.81f * h);
    const float crouch = (g.rock > 0.0f ? 0.1f : g.duty < 0.55f ? 0.03f : 0.0f) * h;
    g.bob *= h;
    float reach = 1e9f;
    for (const LegChain& c : rig.legs) {
        const Skeleton& sk = rig.skeleton;
        float a = glm::length(sk.bones[static_cast<std::size_t>(c.lower)].rest.translation);
        float b = glm::length(sk.bones[static_cast<std::size_t>(c.foot)].rest.translation);
        glm::vec3 hip = rig.restPosition(c.upper), ankle = rig.restPosition(c.foot), toe = rig.restPosition(c.toe);
        // With the hip at the bottom of its bob, drop is its height over the ankle, and Pythagoras
        // gives how far the ankle can go sideways of it. The 0.96 keeps the leg from going quite
        // straight. For a + b = 1 and drop = 0.8, across is about 0.53; a toe resting 0.05 off the
        // hip leaves 0.48. The shortest leg reach governs all four.
        float drop = hip.y - crouch - g.bob - ankle.y;
        float across = std::sqrt(std::max(0.0f, 0.96f * (a + b) * 0.96f * (a + b) - drop * drop));
        reach = std::min(reach, across - std::abs(toe.z - hip.z));
    }
    float longest = 2.0f * 0.85f * reach;
    // Speed is kept and the cycle shortened when the stride would be too long. A reach of 0.48
    // allows 0.816; at speed 2 and duty 0.5 the cycle is then at most 0.816 s.
    if (g.seconds <= 0.0f || g.speed * g.duty * g.seconds > longest) g.seconds = longest / (g.speed * g.duty);
    float stride = g.speed * g.duty * g.seconds;
    const float lift = g.lift * std::min(rig.hipHeight, rig.shoulderHeight);
    const bool gallop = g.rock > 0.0f;
    // The rate times the duration is always keysPerCycle, so a gait has 41 keys whatever its
    // length. The sketch function refers to locals here, which works because bake calls it before
    // returning and does not keep it.
    return bake(
        rig, solver, name, g.seconds, true, g.speed,
        [&, stride, lift, gallop, crouch](float t) {
            float phase = t / g.seconds;
            float beat = tau * static_cast<float>(g.bobsPerCycle) * phase;
            Sketch s;
            // The bob term runs from 0 down to -g.bob, so the body never rises above its crouched
            // height.
            s.bodyOffset.y = -crouch - g.bob * 0.5f * (1.0f - std::cos(beat));
            s.bodyPitch = g.rock * std::sin(tau * phase);
            // The chest turns against the body, and the head against the neck, so the swing is
            // partly cancelled: a neck at 7 degrees puts the head at -5.6, leaving 1.4.
            s.chestPitch = -1.6f * s.bodyPitch;
            s.neckPitch = (gallop ? 7.0f : 3.5f) * std::sin(beat - 1.0f);
            s.headPitch = -0.8f * s.neckPitch;
            s.jaw = gallop ? 10.0f : 0.0f;
            for (std::size_t i = 0; i < 3; ++i) {
                // Each piece runs 0.7 radians behind the one before, so the motion travels down
                // the tail as a wave.
                float lag = 0.7f * static_cast<float>(i);
                s.tailYaw[i] = (gallop ? 3.0f : 6.0f) * std::sin(tau * phase - lag);
                s.tailPitch[i] = gallop ? 8.0f + 6.0f * std::sin(beat - lag) : 2.0f * std::sin(beat - lag);
            }
            for (std::size_t leg = 0; leg < 4; ++leg) {
                // The foot's own cycle: 0 as it lands, g.duty as it lifts. The entry in g.phases
                // is therefore the moment of landing.
                float u = fraction(phase - g.phases[leg]);
                glm::vec3 toe = rig.restPosition(rig.legs[leg].toe);
                if (u < g.duty) {
                    float along = u / g.duty;
                    // Moves evenly from half a stride ahead of rest to half a stride behind. That
                    // covers speed * duty * seconds in duty * seconds, which matches the ground
                    // speed, so the foot does not slide.
                    toe.z += stride * (0.5f - along);
                    s.footPitch[leg] = 28.0f * smooth(0.7f, 1.0f, along);
                } else {
                    // The swing starts where the stance ended, half a stride back with the foot at
                    // 28 degrees, and ends half a stride ahead and flat, where the next stance
                    // begins. Change either branch and the other must still meet it.
                    float swing = (u - g.duty) / (1.0f - g.duty);
                    // The foot rises before it swings forward and comes down onto its spot, not sliding in.
                    toe.z += stride * (-0.5f + smooth(0.1f, 0.85f, swing));
                    // The power brings the top of the arc forward, to about 0.42 of the swing
                    // instead of the middle.
                    toe.y += lift * std::sin(3.14159265f * std::pow(swing, 0.8f));
                    float fold = rig.front[leg] ? 85.0f : 25.0f;
                    // Folded under early in the swing and flat again before it lands.
                    s.footPitch[leg] = 28.0f * (1.0f - smooth(0.0f, 0.5f, swing)) * (1.0f - swing) +
                                       fold * std::sin(3.14159265f * std::min(1.0f, swing / 0.75f));
                }
                s.toe[leg] = toe;
            }
            return s;
        },
        keysPerCycle / g.seconds);
}

// Fixes the toes at their rest spots in the model, so the legs bend as the body moves. An unset
// toe would travel with the body instead.
std::array<std::optional<glm::vec3>, 4> planted(const Rig& rig) {
    std::array<std::optional<glm::vec3>, 4> toes;
    for (std::size_t leg = 0; leg < 4; ++leg) toes[leg] = rig.restPosition(rig.legs[leg].toe);
    return toes;
}

}  // namespace

std::vector<AnimationClip> ClipMaker::make(const AnimalDescription& d, const Rig& rig) {
    Solver solver(rig);
    const float h = std::min(rig.hipHeight, rig.shoulderHeight);
    std::vector<AnimationClip> clips;
    clips.push_back(locomotion(rig, solver, "walk", d.walk, walkFroude));
    clips.push_back(locomotion(rig, solver, "trot", d.trot, trotFroude));
    clips.push_back(locomotion(rig, solver, "gallop", d.gallop, gallopFroude));

    // The periods 1.5, 3 and 6 s all divide the 6 s length, so the last key repeats the first and
    // the loop closes without a jolt. Keep that when changing either.
    clips.push_back(bake(
        rig, solver, "idle", 6.0f, true, 0.0f,
        [&](float t) {
            Sketch s;
            s.toe = planted(rig);
            s.breath = 0.03f * std::sin(tau * t / 1.5f);
            s.bodyOffset.y = 0.004f * std::sin(tau * t / 1.5f);
            s.neckYaw = 22.0f * std::sin(tau * t / 6.0f) + 6.0f * std::sin(tau * t / 3.0f + 1.0f);
            s.headYaw = 0.4f * s.neckYaw;
            s.headPitch = 5.0f * std::sin(tau * t / 3.0f);
            for (std::size_t i = 0; i < 3; ++i)
                s.tailYaw[i] = 5.0f * std::sin(tau * t / 3.0f - 0.6f * static_cast<float>(i));
            return s;
        },
        slowKeysPerSecond));

    // Draws back until 0.12 s, lunges until 0.3 s, then returns to rest. The jaw is widest at 0.2
    // s and shuts just as the body is furthest forward.
    clips.push_back(bake(rig, solver, "attack", 0.6f, false, 0.0f, [&](float t) {
        Sketch s;
        s.toe = planted(rig);
        s.bodyOffset.z = h * keyed({{0.0f, 0.0f}, {0.12f, -0.05f}, {0.3f, 0.28f}, {0.6f, 0.0f}}, t);
        s.bodyOffset.y = h * keyed({{0.0f, 0.0f}, {0.12f, -0.06f}, {0.3f, -0.08f}, {0.6f, 0.0f}}, t);
        s.neckPitch = keyed({{0.0f, 0.0f}, {0.12f, -18.0f}, {0.3f, 22.0f}, {0.6f, 0.0f}}, t);
        s.headPitch = keyed({{0.0f, 0.0f}, {0.12f, -12.0f}, {0.3f, 4.0f}, {0.6f, 0.0f}}, t);
        s.jaw = keyed({{0.0f, 0.0f}, {0.2f, 38.0f}, {0.3f, 0.0f}, {0.6f, 0.0f}}, t);
        for (std::size_t i = 0; i < 3; ++i) s.tailPitch[i] = keyed({{0.0f, 0.0f}, {0.3f, 12.0f}, {0.6f, 0.0f}}, t);
        return s;
    }));

    clips.push_back(bake(rig, solver, "jump", 0.55f, false, 0.0f, [&](float t) {
        Sketch s;
        s.bodyOffset.y = h * keyed({{0.0f, 0.0f}, {0.12f, -0.22f}, {0.25f, 0.04f}, {0.55f, 0.0f}}, t);
        s.bodyPitch = keyed({{0.0f, 0.0f}, {0.12f, 3.0f}, {0.25f, -12.0f}, {0.55f, -2.0f}}, t);
        s.neckPitch = keyed({{0.0f, 0.0f}, {0.12f, 10.0f}, {0.25f, -10.0f}, {0.55f, 0.0f}}, t);
        float tuck = smooth(0.2f, 0.4f, t);
        for (std::size_t leg = 0; leg < 4; ++leg) {
            glm::vec3 toe = rig.restPosition(rig.legs[leg].toe);
            // On the ground until the push ends, then folded up under the body for the flight.
            glm::vec3 folded =
                toe + (rig.front[leg] ? glm::vec3(0, h * 0.45f, h * 0.25f) : glm::vec3(0, h * 0.3f, -h * 0.35f));
            // tuck is still 0 at 0.2 s, so both branches agree there and the toe does not jump.
            // Later the body's height is mixed in, so the folded feet ride with it.
            if (t < 0.2f)
                s.toe[leg] = toe;
            else
                s.toe[leg] = glm::mix(toe, folded, tuck) + glm::vec3(0, s.bodyOffset.y, 0) * tuck;
            s.footPitch[leg] = tuck * (rig.front[leg] ? 90.0f : 30.0f);
        }
        s.tailPitch = {10.0f * tuck, 6.0f * tuck, 4.0f * tuck};
        return s;
    }));

    clips.push_back(bake(rig, solver, "land", 0.35f, false, 0.0f, [&](float t) {
        Sketch s;
        s.toe = planted(rig);
        // Starts slightly lowered and sinks to 0.16 h at 0.1 s; with the toes planted, the legs
        // fold to take up the drop.
        s.bodyOffset.y = h * keyed({{0.0f, -0.02f}, {0.1f, -0.16f}, {0.35f, 0.0f}}, t);
        s.neckPitch = keyed({{0.0f, 0.0f}, {0.1f, 12.0f}, {0.35f, 0.0f}}, t);
        s.headPitch = -0.6f * s.neckPitch;
        return s;
    }));

    clips.push_back(bake(rig, solver, "hurt", 0.35f, false, 0.0f, [&](float t) {
        Sketch s;
        s.toe = planted(rig);
        // One envelope drives the whole flinch, so its parts peak together at 0.07 s and are back
        // at rest by the end.
        float hit = keyed({{0.0f, 0.0f}, {0.07f, 1.0f}, {0.35f, 0.0f}}, t);
        s.bodyOffset = h * glm::vec3(0.04f, -0.05f, -0.09f) * hit;
        s.bodyRoll = 7.0f * hit;
        s.neckPitch = -24.0f * hit;
        s.headPitch = -10.0f * hit;
        s.neckYaw = 12.0f * hit;
        s.jaw = 18.0f * hit;
        for (std::size_t i = 0; i < 3; ++i) s.tailPitch[i] = -12.0f * hit;
        return s;
    }));

    clips.push_back(bake(rig, solver, "death", 0.5f, false, 0.0f, [&](float t) {
        Sketch s;
        // The legs give first, then the body tips over onto its side, falling faster as it goes.
        float buckle = smooth(0.0f, 0.2f, t);
        // Stays 0 until 0.08 s and reaches 1 at 0.5 s, the clip's end. Halfway, at 0.29 s, it is
        // about 0.31, a roll of some 28 degrees.
        float fall = std::pow(std::clamp((t - 0.08f) / 0.42f, 0.0f, 1.0f), 1.7f);
        // The dip fades as the roll grows, because the offset turns with the root and would become
        // a sideways shift once the animal lies down.
        s.bodyOffset.y = -h * 0.18f * buckle * (1.0f - fall);
        s.roll = 90.0f * fall;
        s.limp = fall;
        // The toes are let go as soon as the roll begins; held to the ground they would drag the
        // legs away from the tipping body.
        if (fall <= 0.0f) s.toe = planted(rig);
        s.neckPitch = 30.0f * fall;
        s.headPitch = 10.0f * fall;
        s.jaw = 12.0f * fall;
        s.tailPitch = {-6.0f * fall, -4.0f * fall, -2.0f * fall};
        return s;
    }));
    return clips;
}

}  // namespace fen::tools
