#pragma once
// Transform: an object's local position, rotation and scale, with world values derived through its
// parents on every read (hierarchies are shallow, and nothing has to be kept in sync).
// Coordinates: +Y up, +Z forward, +X right; a positive yaw turns +Z towards +X; angles in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fen {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    GameObject& gameObject() const { return owner; }
    Transform* parent() const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 lossyScale() const;

    // Local-to-world matrix (translation, rotation, scale through every parent).
    glm::mat4 localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // Turns the object so that its forward axis points at the target, keeping it upright.
    void lookAt(const glm::vec3& target);

    // Rotation from Euler angles applied as roll (Z), then pitch (X), then yaw (Y).
    static glm::quat fromEuler(const glm::vec3& degrees);
    // The inverse of fromEuler, each angle in [0, 360).
    static glm::vec3 toEuler(const glm::quat& rotation);

private:
    glm::mat4 localMatrix() const;

    GameObject& owner;
};

}  // namespace fen
