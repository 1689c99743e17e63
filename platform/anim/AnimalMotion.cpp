#include "platform/anim/AnimalMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"

namespace fen {

namespace {

// Centimetres of air under the feet before the animal counts as in the air.
constexpr float airborneHeight = 0.06f;
// A jump of more than this in one frame is a placement, not a movement.
constexpr float teleportSpeed = 40.0f;
// How quickly the shown speed follows the real one (seconds).
constexpr float speedSmoothing = 0.12f;
// A fight's bites land 0.5 s after it starts and then every second; the lunge shuts the jaw
// 0.3 s after it starts.
constexpr float firstBite = 0.5f, biteInterval = 1.0f, lungeToSnap = 0.3f;
// On uneven ground the body sinks at most this share of its hip height to let a foot reach down.
constexpr float maxSink = 0.3f;

float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

const AnimationClip* orNull(const SkinnedModel& m, const char* name) { return m.clip(name); }

}  // namespace

MotionSignals MotionSignals::read(const Animator* animator, const glm::vec3& position, float heightAboveGround) {
    MotionSignals s;
    s.position = position;
    s.heightAboveGround = heightAboveGround;
    if (!animator) return s;
    s.dead = animator->GetBool("Dead");
    s.attack = animator->GetBool("Attack") || animator->GetBool("Attack1");
    s.fighting = animator->GetBool("Fighting");
    s.jump = animator->GetBool("Jump");
    s.damaged = animator->GetBool("Damaged");
    s.hurts = animator->playCount("Hurt");
    return s;
}

void AnimalMotion::Action::start(bool held) {
    if (!clip) return;
    active = true;
    hold = held;
    time = 0.0f;
}

void AnimalMotion::Action::advance(float dt) {
    if (!clip) return;
    if (active) {
        time += dt;
        if (!hold && time >= clip->duration) active = false;
        if (hold) time = std::min(time, clip->duration);
    }
    // In over a short moment (an attack must show its wind-up), out over the blend time.
    float target = active ? 1.0f : 0.0f;
    float rate = active ? 1.0f / 0.08f : 1.0f / blendSeconds;
    if (active && !hold) {
        float left = clip->duration - time;
        target = std::clamp(left / blendSeconds, 0.0f, 1.0f);
    }
    weight =
        weight < target ? std::min(target, weight + rate * dt) : std::max(target, weight - (1.0f / blendSeconds) * dt);
}

AnimalMotion::AnimalMotion(const SkinnedModel& m)
    : model(m), idle(orNull(m, "idle")), walk(orNull(m, "walk")), trot(orNull(m, "trot")), gallop(orNull(m, "gallop")) {
    attack.clip = m.clip("attack");
    jump.clip = m.clip("jump");
    land.clip = m.clip("land");
    hurt.clip = m.clip("hurt");
    death.clip = m.clip("death");
    current = m.skeleton.restPose();
    const char* names[4] = {"hindL", "frontL", "hindR", "frontR"};
    for (std::size_t i = 0; i < 4; ++i) legs[i] = LegChain::find(m.skeleton, names[i], i % 2 == 0);
    root = m.skeleton.find("root");
    if (int body = m.skeleton.find("body"); body >= 0) {
        std::vector<glm::mat4> rest;
        m.skeleton.modelMatrices(current, rest);
        hipHeight = rest[static_cast<std::size_t>(body)][3].y;
    }
}

void AnimalMotion::fitToGround(const glm::mat4& world, const std::function<float(float, float)>& groundAt) {
    float standing = 1.0f - std::max(jump.weight, death.weight);
    if (standing <= 0.0f || airborne || root < 0) return;
    const Skeleton& sk = model.skeleton;
    std::vector<glm::mat4>& at = fitScratch;
    sk.modelMatrices(current, at);
    float up = glm::length(glm::vec3(world[1]));
    if (up <= 0.0f) return;
    // How far the real ground under each toe lies above the model's flat ground there.
    std::array<float, 4> rise{};
    float lowest = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!legs[i].valid()) continue;
        glm::vec3 toe(at[static_cast<std::size_t>(legs[i].toe)][3]);
        glm::vec3 plane(world * glm::vec4(toe.x, 0.0f, toe.z, 1.0f));
        rise[i] = (groundAt(plane.x, plane.z) - plane.y) / up * standing;
        lowest = std::min(lowest, rise[i]);
    }
    // The body sinks as far as the lowest foot must reach down, so every leg only bends (a leg
    // cannot stretch past its length), and stays level.
    lowest = std::max(lowest, -maxSink * hipHeight);
    current[static_cast<std::size_t>(root)].translation.y += lowest;
    sk.modelMatrices(current, at);
    for (std::size_t i = 0; i < 4; ++i) {
        const LegChain& leg = legs[i];
        float lift = rise[i] - lowest;
        if (!leg.valid() || std::abs(lift) < 1e-4f) continue;
        int owner = sk.bones[static_cast<std::size_t>(leg.upper)].parent;
        glm::vec3 ankle(at[static_cast<std::size_t>(leg.foot)][3]);
        glm::vec3 target(glm::inverse(at[static_cast<std::size_t>(owner)]) *
                         glm::vec4(ankle + glm::vec3(0.0f, lift, 0.0f), 1.0f));
        float footPitch = bendDegrees(current[static_cast<std::size_t>(leg.upper)].rotation) +
                          bendDegrees(current[static_cast<std::size_t>(leg.lower)].rotation) +
                          bendDegrees(current[static_cast<std::size_t>(leg.foot)].rotation);
        LegIk::solve(sk, leg, current, target, footPitch);
    }
}

std::array<float, 4> AnimalMotion::gaitsForSpeed() const {
    float vw = walk ? walk->groundSpeed : 1.0f;
    float vt = trot ? trot->groundSpeed : vw * 2.0f;
    float vg = gallop ? gallop->groundSpeed : vt * 2.0f;
    float v = groundSpeed;
    float moving = smoothstep(0.08f * vw, 0.4f * vw, v);
    float walkToTrot = std::sqrt(vw * vt), trotToGallop = std::sqrt(vt * vg);
    float t = smoothstep(walkToTrot * 0.88f, walkToTrot * 1.12f, v);
    float g = smoothstep(trotToGallop * 0.88f, trotToGallop * 1.12f, v);
    return {1.0f - moving, moving * (1.0f - t), moving * t * (1.0f - g), moving * t * g};
}

void AnimalMotion::readSignals(float dt, const MotionSignals& s) {
    if (!placed) {
        placed = true;
        lastPosition = s.position;
        // An animal first seen dead is already lying down.
        if (s.dead) {
            death.start(true);
            death.time = death.clip ? death.clip->duration : 0.0f;
            death.weight = 1.0f;
            wasDead = true;
        }
        lastHurts = s.hurts;
    }
    glm::vec2 moved(s.position.x - lastPosition.x, s.position.z - lastPosition.z);
    lastPosition = s.position;
    if (dt > 0.0f) {
        float raw = glm::length(moved) / dt;
        if (raw < teleportSpeed) groundSpeed += (raw - groundSpeed) * (1.0f - std::exp(-dt / speedSmoothing));
    }
    if (s.dead && !wasDead) {
        death.start(true);
        ++blows;
    }
    if (!s.dead && wasDead) death.active = false;
    wasDead = s.dead;
    if (s.dead) return;

    if (s.attack && !wasAttack && (!attack.active || attack.time > lungeToSnap)) attack.start(false);
    wasAttack = s.attack;
    if (s.fighting) {
        fightClock = wasFighting ? fightClock + dt : 0.0f;
        // A lunge starts so its snap falls on each bite.
        float untilSnap = std::fmod(fightClock + biteInterval - firstBite + lungeToSnap, biteInterval);
        if (untilSnap < dt && fightClock + lungeToSnap >= firstBite) attack.start(false);
    }
    wasFighting = s.fighting;

    bool inAir = s.heightAboveGround > airborneHeight;
    if ((inAir && !airborne) || (s.jump && !wasJump && !jump.active)) jump.start(true);
    if (!inAir && airborne) {
        jump.release();
        jump.active = false;
        land.start(false);
    }
    // A jump shown without leaving the ground plays out and ends.
    if (!inAir && jump.active && jump.hold && jump.time >= (jump.clip ? jump.clip->duration : 0.0f)) jump.release();
    airborne = inAir;
    wasJump = s.jump;
    if (s.hurts != lastHurts || (s.damaged && !wasDamaged)) {
        hurt.start(false);
        ++blows;
    }
    lastHurts = s.hurts;
    wasDamaged = s.damaged;
}

void AnimalMotion::advance(float dt, const MotionSignals& s) {
    readSignals(dt, s);
    std::array<float, 4> wanted = gaitsForSpeed();
    float sum = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        float step = dt / blendSeconds;
        weights[i] = std::clamp(wanted[i], weights[i] - step, weights[i] + step);
        sum += weights[i];
    }
    for (float& w : weights) w = sum > 0.0f ? w / sum : 0.25f;
    const std::array<float, 4>& w = weights;
    // One cycle covers the blended stride, so the feet in stance keep pace with the ground.
    float stride = 0.0f, strideWeight = 0.0f;
    const AnimationClip* gaits[3] = {walk, trot, gallop};
    for (int i = 0; i < 3; ++i)
        if (gaits[i]) {
            stride += w[static_cast<std::size_t>(i + 1)] * gaits[i]->strideLength();
            strideWeight += w[static_cast<std::size_t>(i + 1)];
        }
    if (strideWeight > 1e-4f && stride > 1e-4f)
        phase = std::fmod(phase + groundSpeed * dt * strideWeight / stride, 1.0f);
    idleTime += dt;
    for (Action* a : {&attack, &jump, &land, &hurt, &death}) a->advance(dt);
    compose();
}

void AnimalMotion::compose() {
    const std::array<float, 4>& w = weights;
    current = model.skeleton.restPose();
    const AnimationClip* gaits[3] = {walk, trot, gallop};
    float taken = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float weight = w[static_cast<std::size_t>(i + 1)];
        if (!gaits[i] || weight <= 0.0f) continue;
        scratch = current;
        gaits[i]->sample(phase * gaits[i]->duration, scratch);
        taken += weight;
        blendPose(current, scratch, weight / taken);
    }
    if (idle && w[0] > 0.0f) {
        scratch = model.skeleton.restPose();
        idle->sample(idleTime, scratch);
        blendPose(current, scratch, taken > 0.0f ? w[0] : 1.0f);
    }
    for (const Action* a : {&attack, &land, &jump, &hurt, &death}) {
        if (!a->clip || a->weight <= 0.0f) continue;
        scratch = current;
        a->clip->sample(a->time, scratch);
        blendPose(current, scratch, a->weight);
    }
}

void AnimalMotion::skinMatrices(std::vector<glm::mat4>& out) const {
    model.skeleton.modelMatrices(current, out);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] * model.skeleton.bones[i].inverseBind;
}

}  // namespace fen
