#pragma once
// AnimalMotion: how one animal's body moves from frame to frame, from what it does: its gait is
// chosen and blended by its speed over the ground (idle, walk, trot, gallop), the cycle running at
// the rate that keeps the feet still in stance; actions play over it — an attack lunge (once per
// "Attack", or once a second in a fight, so the jaw shuts when the bite lands), a jump held in the
// air and a landing, a flinch when hurt, the collapse of death. Every change of state blends in
// over about 0.2 s. Driven by the renderer once a frame with scaled time, so a pause holds it.

#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/anim/LegIk.h"
#include "platform/anim/SkinnedModel.h"

namespace fen {

class Animator;

// What an animal shows in one frame.
struct MotionSignals {
    // Where it stands in the world (its speed over the ground comes from how this moves).
    glm::vec3 position{0.0f};
    // Height above the ground under it; above a few centimetres it is in the air.
    float heightAboveGround = 0.0f;
    bool dead = false;
    // Held while an attack button's pose lasts; each new press starts a lunge.
    bool attack = false;
    // Held while a hunted animal fights: it bites once a second.
    bool fighting = false;
    bool jump = false;
    // Each rise of "Damaged" is a flinch, and so is each play of "Hurt" (the count changes).
    bool damaged = false;
    unsigned hurts = 0;

    // Reads the animator's bools by the names the game uses ("Dead", "Attack", "Attack1",
    // "Fighting", "Jump", "Damaged") and its plays of "Hurt".
    static MotionSignals read(const Animator* animator, const glm::vec3& position, float heightAboveGround);
};

class AnimalMotion {
public:
    static constexpr float blendSeconds = 0.2f;

    explicit AnimalMotion(const SkinnedModel& model);

    // Moves on by `dt` seconds to what the animal shows now.
    void advance(float dt, const MotionSignals& signals);

    // Bends the legs of the current pose so the feet meet uneven ground instead of the flat plane
    // the clips assume: `world` places the model, `groundAt` is the ground's height at a world (x, z).
    // In the air or lying dead the legs are left as they are.
    void fitToGround(const glm::mat4& world, const std::function<float(float x, float z)>& groundAt);

    const LocalPose& pose() const { return current; }
    // Skinning matrices (each bone's model placement times its inverse bind) of the current pose.
    void skinMatrices(std::vector<glm::mat4>& out) const;

    // Metres per second over the ground, smoothed.
    float speed() const { return groundSpeed; }
    // Seconds since the last flinch began, while it plays; negative when none is playing.
    float hurtAge() const { return hurt.active ? hurt.time : -1.0f; }
    // Blows taken so far: each flinch and each fall of death that begins while it is watched (one
    // first seen lying dead took none).
    unsigned blowsTaken() const { return blows; }
    // Where the locomotion cycle is, 0..1.
    float cyclePhase() const { return phase; }
    // Weights of idle, walk, trot and gallop in the current blend (they sum to 1); they follow the
    // speed's choice over the blend time, so a sudden change of pace does not jump the legs.
    std::array<float, 4> gaitWeights() const { return weights; }

private:
    // A clip played over the gait, fading in and out.
    struct Action {
        const AnimationClip* clip = nullptr;
        float time = 0.0f;
        float weight = 0.0f;
        bool active = false;
        // Stays at its last pose until released (a death, a jump in the air).
        bool hold = false;

        void start(bool held);
        void release() { hold = false; }
        void advance(float dt);
    };

    // The weights the speed alone calls for.
    std::array<float, 4> gaitsForSpeed() const;
    void readSignals(float dt, const MotionSignals& s);
    void compose();

    const SkinnedModel& model;
    const AnimationClip *idle, *walk, *trot, *gallop;
    std::array<LegChain, 4> legs;
    int root = -1;
    float hipHeight = 0.0f;
    Action attack, jump, land, hurt, death;
    LocalPose current, scratch;
    std::vector<glm::mat4> fitScratch;
    glm::vec3 lastPosition{0.0f};
    bool placed = false, airborne = false, wasAttack = false, wasJump = false, wasFighting = false, wasDead = false,
         wasDamaged = false;
    unsigned lastHurts = 0, blows = 0;
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
    float groundSpeed = 0.0f, phase = 0.0f, idleTime = 0.0f, fightClock = 0.0f;
};

}  // namespace fen
