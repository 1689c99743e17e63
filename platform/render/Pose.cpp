#include "platform/render/Pose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"

namespace fen {

namespace {

bool contains(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

glm::mat4 about(const glm::vec3& pivot, const glm::mat4& movement) {
    return glm::translate(glm::mat4(1.0f), pivot) * movement * glm::translate(glm::mat4(1.0f), -pivot);
}

glm::mat4 turn(float degrees, const glm::vec3& axis) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis); }

}  // namespace

PoseState PoseState::read(const Animator* animator, float time) {
    PoseState s;
    s.time = time;
    if (!animator) return s;
    for (const auto& [name, on] : animator->bools()) {
        if (!on) continue;
        if (contains(name, "Dead") || contains(name, "Death") || contains(name, "Die")) s.dead = true;
        else if (contains(name, "Attack") || contains(name, "Fight")) s.attack = true;
        else if (contains(name, "Jump")) s.jump = true;
        else if (contains(name, "Run")) s.run = true;
        else if (contains(name, "Moving") || contains(name, "Walk") || contains(name, "Move")) s.moving = true;
    }
    return s;
}

glm::mat4 Pose::root(const PoseState& s, bool animal, float size) {
    if (!animal) return glm::mat4(1.0f);
    if (s.dead) return glm::translate(glm::mat4(1.0f), {0, size * 0.25f, 0}) * turn(90.0f, {0, 0, 1});
    if (s.jump) return glm::translate(glm::mat4(1.0f), {0, size * 0.35f, 0}) * turn(-12.0f, {1, 0, 0});
    float bob = 0.0f;
    if (s.moving || s.run) bob = std::abs(std::sin(s.time * (s.run ? 14.0f : 8.0f))) * size * 0.03f;
    float lean = s.attack ? 6.0f * std::max(0.0f, std::sin(s.time * 9.0f)) : 0.0f;
    return glm::translate(glm::mat4(1.0f), {0, bob, 0}) * turn(lean, {1, 0, 0});
}

glm::mat4 Pose::part(PartRole role, const glm::vec3& pivot, const PoseState& s) {
    const float t = s.time;
    switch (role) {
        case PartRole::Spin: return about(pivot, turn(std::fmod(t * 120.0f, 360.0f), {0, 1, 0}));
        case PartRole::Cloth: return about(pivot, turn(std::sin(t * 3.0f) * 12.0f, {0, 1, 0}));
        case PartRole::Fixed:
        case PartRole::Body: return glm::mat4(1.0f);
        default: break;
    }
    if (s.dead) {
        bool leg = role != PartRole::Head && role != PartRole::Tail;
        return leg ? about(pivot, turn(role == PartRole::LegFrontLeft || role == PartRole::LegFrontRight ? -25.0f : 25.0f, {1, 0, 0}))
                   : glm::mat4(1.0f);
    }
    bool moving = s.moving || s.run;
    float speed = s.run ? 14.0f : 8.0f;
    float reach = s.run ? 40.0f : 26.0f;
    switch (role) {
        case PartRole::Head: {
            if (s.attack) return about(pivot, turn(25.0f * std::max(0.0f, std::sin(t * 9.0f)), {1, 0, 0}));
            return about(pivot, turn(moving ? 3.0f * std::sin(t * speed) : 4.0f * std::sin(t * 0.7f), {1, 0, 0}));
        }
        case PartRole::Tail: return about(pivot, turn(std::sin(t * (moving ? speed : 2.0f)) * 15.0f, {0, 1, 0}));
        case PartRole::LegFrontLeft:
        case PartRole::LegBackRight:
        case PartRole::LegFrontRight:
        case PartRole::LegBackLeft: {
            bool front = role == PartRole::LegFrontLeft || role == PartRole::LegFrontRight;
            if (s.jump) return about(pivot, turn(front ? -45.0f : 45.0f, {1, 0, 0}));
            if (!moving) return glm::mat4(1.0f);
            bool firstPair = role == PartRole::LegFrontLeft || role == PartRole::LegBackRight;
            float swing = std::sin(t * speed + (firstPair ? 0.0f : 3.14159f)) * reach;
            return about(pivot, turn(swing, {1, 0, 0}));
        }
        default: return glm::mat4(1.0f);
    }
}

}  // namespace fen
