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
    glm::vec3 center{0.0f};

    // The collider's volume in world space as its transform places it now.
    virtual WorldShape worldShape() const = 0;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Collider>& r);

protected:
    // The world position of the centre, the world rotation (when asked for) and the scale
    // accumulated through the parents.
    struct Placement {
        glm::vec3 center;
        glm::quat rotation;
        glm::vec3 scale;
    };
    // Where the collider sits on `object`, its own object. Inline, and given the object rather than
    // reading it from the component: the physics world places every live collider each step, and
    // already holds the object's address, so the collider and its object load side by side.
    Placement placementOn(const GameObject& object, bool withRotation) const {
        const Transform& own = object.transform();
        bool offset = center != glm::vec3(0.0f);
        if (!object.parent() && !offset) return {own.localPosition, own.localRotation, own.localScale};
        // One walk up the parents, applying each level's scale, rotation and translation to the
        // centre: the point the local-to-world matrices give, without building them.
        glm::vec3 point = center;
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        glm::vec3 scale(1.0f);
        for (const GameObject* o = &object; o; o = o->parent()) {
            const Transform& t = o->transform();
            point = t.localPosition + t.localRotation * (t.localScale * point);
            if (withRotation) rotation = t.localRotation * rotation;
            scale *= t.localScale;
        }
        return {point, rotation, scale};
    }

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::uint32_t handle = noHandle;
};

}  // namespace fen
