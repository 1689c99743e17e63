/*
 * Moves an animal over the ground or through a jump each frame and passes the outcome to its
 * animator. Callers only leave requests: Move stores a vector and setInput sets flags, and the
 * animal stays put until update reads them. update then turns, advances, runs the attack clock,
 * switches the jaw, finds the height, slides along obstacles, and last writes position, velocity
 * and animator bools. Jump and Attack1 are cleared by the controller itself, while a death once
 * taken up is not undone. The speed flags stay exclusive because writes to them go through
 * setSlot.
 */
#include "platform/animal/AnimalController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Ground.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// Built once, so setting the animator's bools each frame allocates nothing.
const std::string movingBool = "Moving";
const std::string runBool = "Run";
const std::string deadBool = "Dead";

constexpr float movingThreshold = 0.05f;
// Seconds into an attack during which the jaw can hit.
constexpr float biteStart = 0.15f;
constexpr float biteEnd = 0.45f;

// The signed shortest turn from one heading to another, in (-180, 180].
float headingDifference(float from, float to) {
    // From 350 to 10 the raw difference is -340, which the wrap below turns into +20.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    if (difference <= -180.0f) difference += 360.0f;
    return difference;
}

}  // namespace

std::size_t AnimalController::slotOf(std::string_view name) {
    // Ties the enum to the name table: for an unknown name std::find returns the end, whose index
    // must equal noSlot.
    static_assert(inputNames.size() == noSlot && inputNames[Speed3] == "Speed3" && inputNames[Attack1] == "Attack1" &&
                  inputNames[Death] == "Death");
    auto it = std::find(inputNames.begin(), inputNames.end(), name);
    return static_cast<std::size_t>(it - inputNames.begin());
}

bool AnimalController::getInput(std::string_view name) const {
    std::size_t slot = slotOf(name);
    if (slot == noSlot) {
        reportUnknown(name);
        return false;
    }
    return inputs[slot];
}

void AnimalController::setInput(std::string_view name, bool value) {
    std::size_t slot = slotOf(name);
    if (slot == noSlot)
        reportUnknown(name);
    else
        setSlot(slot, value);
}

void AnimalController::setSlot(std::size_t slot, bool value) {
    inputs[slot] = value;
    // Only switching a speed on clears the others. Switching the selected one off leaves none set,
    // and selectedSpeed then falls back to walking.
    if (!value || slot > Speed3) return;
    for (std::size_t speed = Speed1; speed <= Speed3; ++speed)
        if (speed != slot) inputs[speed] = false;
}

void AnimalController::reportUnknown(std::string_view name) const {
    Log::error("AnimalController on " + gameObject().path() + ": no input named \"" + std::string(name) + "\"");
}

void AnimalController::Move(glm::vec3 move, bool isDirection) {
    moveVector = move;
    moveIsDirection = isDirection;
}

void AnimalController::setStartSpeed(int speed) {
    if (speed < 1 || speed > 3) throw FieldError("startSpeed must be 1, 2 or 3, not " + std::to_string(speed));
    initialSpeed = speed;
    setSlot(Speed1 + static_cast<std::size_t>(speed - 1), true);
}

float AnimalController::selectedSpeed() const {
    if (inputs[Speed3]) return runSpeed;
    if (inputs[Speed2]) return trotSpeed;
    return walkSpeed;
}

void AnimalController::awake() {
    animator = gameObject().getComponent<Animator>();
    body = gameObject().getComponent<Rigidbody>();
    character = gameObject().getComponent<CharacterBody>();
    if (!animator) Log::error("AnimalController on " + gameObject().path() + " needs an Animator on the same object");
}

void AnimalController::update() {
    float dt = Time::deltaTime();
    Transform& t = transform();
    glm::vec3 start = t.position();
    glm::vec3 position = start;
    float speed = 0.0f;
    // dead latches here, so clearing the Death input later does not revive the animal.
    if (inputs[Death] && !dead) {
        dead = true;
        attacking = false;
    }
    if (!dead) {
        // Steering comes before forward is read, so this frame's step already follows the new
        // heading.
        speed = steer(dt);
        glm::vec3 ahead = t.forward();
        glm::vec2 flat(ahead.x, ahead.z);
        // A forward vector pointing straight up or down has no flat part, and normalizing it would
        // divide by zero.
        if (glm::length(flat) > 1e-6f) flat = glm::normalize(flat);
        position += glm::vec3(flat.x, 0.0f, flat.y) * (speed * dt);
        if (inputs[Jump] && !airborne) {
            airborne = true;
            verticalSpeed = jumpSpeed;
        }
        advanceAttack(dt);
    }
    openJawInBiteWindow();
    // Runs for a dead animal too, so one that dies in mid-jump still falls to the ground.
    followGroundOrFly(position, dt);
    if (CharacterBody* capsule = character.get(); capsule && position != start) {
        position = capsule->slide(start, position);
        // The slide may have changed x and z, so the height found earlier can belong to another
        // spot. In flight the slid height is kept.
        if (!airborne) position.y = Ground::heightAt(position.x, position.z);
    }
    t.setPosition(position);
    // Uses the position after sliding, so a blocked animal reports the distance it really covered.
    // The dt check avoids dividing by zero when no time has passed.
    if (Rigidbody* rigid = body.get(); rigid && dt > 0.0f) rigid->velocity = (position - start) / dt;
    driveAnimator(speed);
}

float AnimalController::steer(float dt) {
    float yaw = transform().eulerAngles().y;
    float turn = 0.0f;
    float amount = 0.0f;
    if (moveIsDirection) {
        float flatLength = std::sqrt(moveVector.x * moveVector.x + moveVector.z * moveVector.z);
        if (flatLength > 1e-4f) {
            // Heading 0 faces +Z and 90 faces +X, hence x before z in atan2.
            float wanted = glm::degrees(std::atan2(moveVector.x, moveVector.z));
            float limit = turnSpeed * dt;
            // The clamp stops the turn at the wanted heading instead of overshooting; at 360
            // degrees per second and a 1/60 s step it allows 6 degrees.
            turn = std::clamp(headingDifference(yaw, wanted), -limit, limit);
        }
        amount = std::min(glm::length(moveVector), 1.0f);
    } else {
        turn = std::clamp(moveVector.x, -1.0f, 1.0f) * turnSpeed * dt;
        amount = std::clamp(moveVector.z, -1.0f, 1.0f);
    }
    if (turn != 0.0f) transform().setEulerAngles({0.0f, yaw + turn, 0.0f});
    return amount * selectedSpeed();
}

void AnimalController::advanceAttack(float dt) {
    if (attackedOnce) attackClock += dt;
    // Ending the old attack before looking at the input lets a request made during it start the
    // next one in this same frame; until then Attack1 stays set.
    if (attacking && attackClock >= attackDuration) attacking = false;
    if (!inputs[Attack1] || attacking) return;
    inputs[Attack1] = false;
    attacking = true;
    attackedOnce = true;
    attackClock = 0.0f;
}

void AnimalController::openJawInBiteWindow() {
    GameObject* jaw = biteTrigger.get();
    if (!jaw) return;
    bool biting = attacking && !dead && attackClock >= biteStart && attackClock < biteEnd;
    // Calls setActive only when the state changes, not every frame.
    if (jaw->activeSelf() != biting) jaw->setActive(biting);
}

void AnimalController::followGroundOrFly(glm::vec3& position, float dt) {
    float ground = Ground::heightAt(position.x, position.z);
    if (!airborne) {
        position.y = ground;
        return;
    }
    // The exact flight over the step, so the jump's height and length do not depend on the frame rate.
    position.y += verticalSpeed * dt - 0.5f * gravity * dt * dt;
    // Must follow the height step, which needs the speed at the start of the frame. With the
    // default 6 and 20, a jump on flat ground peaks at 0.9 units and lasts 0.6 s.
    verticalSpeed -= gravity * dt;
    if (position.y > ground) return;
    position.y = ground;
    // Still rising means the ground came up under the jump (a slope); the jump goes on along it.
    if (verticalSpeed >= 0.0f) return;
    airborne = false;
    verticalSpeed = 0.0f;
    // Clearing the input only on landing means a Jump set again during flight is dropped, not
    // saved for a second jump.
    inputs[Jump] = false;
}

void AnimalController::driveAnimator(float speed) const {
    Animator* anim = animator.get();
    if (!anim) return;
    // The absolute value makes walking backwards count as moving.
    bool moving = std::fabs(speed) > movingThreshold;
    anim->SetBool(movingBool, moving);
    anim->SetBool(runBool, moving && inputs[Speed3]);
    anim->SetBool(deadBool, dead);
}

void AnimalController::reflect(Reflection<AnimalController>& r) {
    r.field("walkSpeed", &AnimalController::walkSpeed)
        .field("trotSpeed", &AnimalController::trotSpeed)
        .field("runSpeed", &AnimalController::runSpeed)
        .field("turnSpeed", &AnimalController::turnSpeed)
        .field("jumpSpeed", &AnimalController::jumpSpeed)
        .field("gravity", &AnimalController::gravity)
        .field("attackDuration", &AnimalController::attackDuration)
        .field("biteTrigger", &AnimalController::biteTrigger)
        // Before the inputs, so a copied controller ends with the original's selection.
        .property<int>("startSpeed", &AnimalController::startSpeed, &AnimalController::setStartSpeed);
    // The lambdas capture slot by value because they outlive the loop. Writing through setSlot
    // keeps the speeds exclusive when properties are set this way.
    for (std::size_t slot = 0; slot < inputNames.size(); ++slot)
        r.property<bool>(
            std::string(inputNames[slot]), [slot](const AnimalController& a) { return a.inputs[slot]; },
            [slot](AnimalController& a, bool value) { a.setSlot(slot, value); });
    r.readOnly<glm::vec3>("movement", &AnimalController::movement)
        .readOnly<bool>("movementIsDirection", &AnimalController::movementIsDirection);
}

}  // namespace fen
