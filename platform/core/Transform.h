#pragma once
// Transform: an object's local position, rotation and scale, and its world placement through its
// parents. The world placement is kept from one read to the next and worked out again only after
// this object's or a parent's local values changed (or it moved to another parent): most objects
// stand still most frames, and many systems read where they are every frame.
// Coordinates: +Y up, +Z forward, +X right; a positive yaw turns +Z towards +X; angles in degrees.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace fen {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPos; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRot; }
    void setLocalRotation(const glm::quat& rotation);
    const glm::vec3& localScale() const { return localScl; }
    void setLocalScale(const glm::vec3& scale);

    glm::vec3 position() const { return glm::vec3(world().matrix[3]); }
    void setPosition(const glm::vec3& world);
    const glm::quat& rotation() const { return world().rotation; }
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(const glm::vec3& degrees) { setRotation(fromEuler(degrees)); }
    glm::vec3 localEulerAngles() const { return toEuler(localRot); }
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(fromEuler(degrees)); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    // The scales multiplied through the parents.
    const glm::vec3& lossyScale() const { return world().scale; }

    // Local-to-world matrix (translation, rotation, scale through every parent).
    const glm::mat4& localToWorld() const { return world().matrix; }
    glm::vec3 transformPoint(const glm::vec3& local) const {
        return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
    }
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // Turns the object so that its forward axis points at the target, keeping it upright.
    void lookAt(const glm::vec3& target);

    // Changes whenever the world placement may have changed, so that a reader can keep what it
    // worked out from it until the number moves on.
    std::uint32_t placementVersion() const { return version; }

    // A watcher (the physics world) files this object under `key`: from now on every change of its
    // world placement, its own or a parent's, appends the key to `moved`, so the watcher visits what
    // moved instead of everything it holds. Cleared by watch(nullptr, 0).
    void watch(std::vector<std::uint32_t>* moved, std::uint32_t key) {
        movedList = moved;
        watchKey = key;
    }
    const std::vector<std::uint32_t>* watcher() const { return movedList; }
    std::uint32_t watchedAs() const { return watchKey; }

    // Rotation from Euler angles applied as roll (Z), then pitch (X), then yaw (Y).
    static glm::quat fromEuler(const glm::vec3& degrees);
    // The inverse of fromEuler, each angle in [0, 360).
    static glm::vec3 toEuler(const glm::quat& rotation);

private:
    friend class GameObject;

    // The matrix comes last, so that its translation column and the stale flag after it (what a
    // position read touches) share the transform's last bytes.
    struct World {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::mat4 matrix{1.0f};
    };

    const World& world() const {
        if (stale) refresh();
        return kept;
    }
    void refresh() const;
    // Marks this object's world placement and its descendants' as out of date.
    void placementChanged();

    GameObject& owner;
    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
    std::uint32_t version = 0;
    std::uint32_t watchKey = 0;
    std::vector<std::uint32_t>* movedList = nullptr;
    mutable World kept;
    // A stale transform's descendants are all stale too, so marking stops at one already stale.
    mutable bool stale = true;
};

}  // namespace fen
