#pragma once
// AnimationEvent: while a bool parameter of the object's Animator is true (and the animator is
// live), calls an operation of a component on the same object — first `firstDelay` seconds after
// the parameter turned true, then every `interval` seconds (scaled time) for as long as it stays
// true; at most one call a frame. When the parameter turns false the count starts over. An
// interval of 0 or less calls once per stretch. Several events on one object are several
// AnimationEvent components. The operation is found through the component registry by the type
// name `component` (a base class name matches derived components) and must take no argument.
// The animator tells the event when its parameter changes (Animator::watch), so a frame of an event
// whose parameter is false reads nothing but the event itself.
//
//   { "type": "AnimationEvent", "parameter": "Attack", "component": "EnemyScript",
//     "operation": "Damage", "interval": 1, "firstDelay": 0.5 }

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class AnimationEvent : public Component {
public:
    ~AnimationEvent() override;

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
    friend class Animator;

    // Finds the object's animator and asks it to tell this event about the parameter.
    void hook();
    void unhook();
    // From the animator: whether the parameter is true while the animator is live.
    void animatorSays(bool on) { armed = on; }
    void animatorGone() {
        hooked = false;
        armed = false;
    }
    void fire();
    void report(const std::string& problem);

    std::string watched;
    Ref<Animator> animator;
    float untilNext = 0.0f;
    bool hooked = false;
    bool armed = false;
    bool running = false;
    bool reported = false;
};

}  // namespace fen
