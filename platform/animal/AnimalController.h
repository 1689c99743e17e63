#pragma once
// AnimalController: walks, turns, jumps, attacks and kills an animal from a movement call and named
// inputs, and drives the animator bools it owns ("Moving", "Run", "Dead"; the game sets the others).
//
// Inputs, by name: "Speed1" (walk), "Speed2" (trot), "Speed3" (run), "Jump", "Attack1", "Attack2",
// "Action", "Shift", "Fly", "Down", "Dodge", "Stun", "Death", "Damaged". Selecting one speed
// deselects the other two; with none selected the animal walks. A new controller trots, unless the
// scene sets `startSpeed`.
//
// Each update (scaled time), in order: "Death" makes the animal dead for good (it stops, "Dead" is
// set); otherwise it turns and moves forward by the last movement call, starts a jump when "Jump" is
// set on the ground (the input falls back to false on landing), and starts an attack when "Attack1"
// is set and none is running (the input falls back to false at once); the bite trigger, if set, is
// active only from 0.15 s to 0.45 s into an attack. Then its height follows the
// ground, or the jump's flight. With a CharacterBody on the same object the movement slides along
// what it meets instead of entering it. Needs an Animator on the same object; an optional
// Rigidbody gets the frame's velocity. Per-frame work is constant and allocates nothing.

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Animator;
class CharacterBody;
class GameObject;
class Rigidbody;

class AnimalController : public Component {
public:
    static constexpr std::array<std::string_view, 14> inputNames{"Speed1",  "Speed2", "Speed3", "Jump",   "Attack1",
                                                                 "Attack2", "Action", "Shift",  "Fly",    "Down",
                                                                 "Dodge",   "Stun",   "Death",  "Damaged"};

    float walkSpeed = 2.0f;
    float trotSpeed = 4.0f;
    float runSpeed = 8.0f;
    // Degrees per second.
    float turnSpeed = 360.0f;
    // Upward speed at take-off, and the fall's acceleration, in units per second (squared).
    float jumpSpeed = 6.0f;
    float gravity = 20.0f;
    float attackDuration = 0.6f;
    // The jaw: an object with a trigger that the animal's bites hit with. Active only in the bite
    // window of an attack, so one attack hits what is in reach once and brushing past hits nothing.
    Ref<GameObject> biteTrigger;

    // An unknown name writes one error line (and reads as false).
    bool getInput(std::string_view name) const;
    void setInput(std::string_view name, bool value);

    // The movement of the following frames. isDirection true: `move` is a world-space direction; the
    // animal turns towards it (turnSpeed) and moves forward at the selected speed × its length
    // (at most 1). false: raw stick values, x turns (± turnSpeed), z moves forward or back.
    void Move(glm::vec3 move, bool isDirection);
    glm::vec3 movement() const { return moveVector; }
    bool movementIsDirection() const { return moveIsDirection; }

    // Which speed a new controller selects: 1 walk, 2 trot, 3 run.
    int startSpeed() const { return initialSpeed; }
    // Selects that speed too; anything but 1..3 is refused with a FieldError.
    void setStartSpeed(int speed);

    bool isDead() const { return dead; }
    bool isGrounded() const { return !airborne; }
    bool isAttacking() const { return attacking; }
    // Seconds of scaled time since the last accepted attack started (0 before the first).
    float attackTime() const { return attackClock; }

    void awake() override;
    void update() override;

    static void reflect(Reflection<AnimalController>& r);

private:
    // Positions in inputNames.
    enum Slot : std::size_t {
        Speed1,
        Speed2,
        Speed3,
        Jump,
        Attack1,
        Attack2,
        Action,
        Shift,
        Fly,
        Down,
        Dodge,
        Stun,
        Death,
        Damaged,
        noSlot
    };
    static std::size_t slotOf(std::string_view name);

    void setSlot(std::size_t slot, bool value);
    void reportUnknown(std::string_view name) const;
    float selectedSpeed() const;
    // Turns the object as the movement asks; returns the forward speed (negative: backwards).
    float steer(float dt);
    void advanceAttack(float dt);
    void openJawInBiteWindow();
    void followGroundOrFly(glm::vec3& position, float dt);
    void driveAnimator(float speed) const;

    std::array<bool, inputNames.size()> inputs{false, true};
    int initialSpeed = 2;
    glm::vec3 moveVector{0.0f};
    bool moveIsDirection = false;
    Ref<Animator> animator;
    Ref<Rigidbody> body;
    Ref<CharacterBody> character;
    float verticalSpeed = 0.0f;
    float attackClock = 0.0f;
    bool airborne = false;
    bool attacking = false;
    bool attackedOnce = false;
    bool dead = false;
};

}  // namespace fen
