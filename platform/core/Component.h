#pragma once
// Component: the base of every engine and game component attached to a GameObject.
//
// Lifecycle, per component (the engine calls these; game code never does):
// - awake() once, the first time its object is active in the hierarchy;
// - onEnable() each time it becomes live (enabled and its object active in the hierarchy),
//   onDisable() each time it stops being live (disabled, deactivated, destroyed, unloaded);
// - start() once, before its first update(), only if it is live then;
// - update() every frame while live, in scene order; lateUpdate() after every update;
// - onTriggerEnter/Exit reach components of active objects even when the component is disabled;
// - onDestroy() when its object (or the component itself) is destroyed.
// An exception escaping any of these calls is logged and stops only that call.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace fen {

class GameObject;
class Transform;
class Collider;
class ComponentType;
class Routine;

class Component : public Object {
public:
    static constexpr std::uint32_t noSlot = static_cast<std::uint32_t>(-1);

    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    // Its object's transform, kept at hand: most updates start by asking where they are.
    Transform& transform() const { return *placed; }

    bool enabled() const { return enabledFlag; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (onEnable delivered, onDisable not yet).
    bool isLive() const { return live; }
    bool hasStarted() const { return started; }

    // The registered type, or nullptr for a component class nobody registered.
    const ComponentType* componentType() const { return type; }
    std::string typeName() const;
    std::string displayName() const override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onDestroy() {}

    // Runs the operation registered under `method` after `delay` seconds of scaled time. An unknown
    // name writes an error line and schedules nothing.
    void invoke(std::string_view method, float delay);
    // Starts a routine owned by this component; it runs at once up to its first wait.
    void startCoroutine(Routine routine);

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentRegistry;
    friend class Runtime;

    GameObject* owner = nullptr;
    Transform* placed = nullptr;
    const ComponentType* type = nullptr;
    std::uint32_t updateSlot = noSlot;
    std::uint32_t lateUpdateSlot = noSlot;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool live = false;
};

}  // namespace fen
