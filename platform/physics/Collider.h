#pragma once
// Collider: the base of the box and sphere colliders. A live collider (enabled, object active in the
// hierarchy) takes part in trigger detection in the current PhysicsWorld; it joins the world when it
// becomes live and leaves it, without a leave event, when it stops being live. `center` is an offset
// in the object's local space; the world shape follows the object's position, rotation and scale.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/WorldShape.h"

namespace fen {

class PhysicsWorld;

class Collider : public Component {
public:
    static constexpr std::uint32_t noHandle = static_cast<std::uint32_t>(-1);

    ~Collider() override;

    bool isTrigger = false;

    const glm::vec3& center() const { return offset; }
    void setCenter(const glm::vec3& center);

    // The collider's volume in world space as its transform places it now.
    virtual WorldShape worldShape() const = 0;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Collider>& r);

protected:
    // The world position of the centre, the world rotation and the scale accumulated through the
    // parents.
    struct Placement {
        glm::vec3 center;
        glm::quat rotation;
        glm::vec3 scale;
    };
    Placement placement() const {
        const Transform& t = transform();
        return {t.transformPoint(offset), t.rotation(), t.lossyScale()};
    }
    // The size or offset changed: the world works the shape out again at its next step.
    void shapeEdited();

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::uint32_t handle = noHandle;
    glm::vec3 offset{0.0f};
};

}  // namespace fen
