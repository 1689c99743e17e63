#pragma once
// AnimationEvent: while a bool parameter of the object's Animator is true (and the animator is
// live), calls an operation of a component on the same object — first `firstDelay` seconds after
// the parameter turned true, then every `interval` seconds (scaled time) for as long as it stays
// true; at most one call a frame. When the parameter turns false the count starts over. An
// interval of 0 or less calls once per stretch. Several events on one object are several
// AnimationEvent components. The operation is found through the component registry by the type
// name `component` (a base class name matches derived components) and must take no argument.
//
//   { "type": "AnimationEvent", "parameter": "Attack", "component": "EnemyScript",
//     "operation": "Damage", "interval": 1, "firstDelay": 0.5 }

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class AnimationEvent : public Component {
public:
    const std::string& parameter() const { return watched; }
    void setParameter(std::string parameter);
    std::string component;
    std::string operation;
    float interval = 1.0f;
    float firstDelay = 0.0f;

    void update() override;
    void onDisable() override;

    static void reflect(Reflection<AnimationEvent>& r);

private:
    // The animator's flag is looked up once and then read directly each frame.
    const bool* watchedFlag();
    void fire();
    void report(const std::string& problem);

    std::string watched;
    Ref<Animator> animator;
    const bool* flag = nullptr;
    float untilNext = 0.0f;
    bool running = false;
    bool reported = false;
};

}  // namespace fen
