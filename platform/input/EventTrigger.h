#pragma once
// EventTrigger: calls bound to pointer events on a screen element (press, release, click, drag).

#include <vector>

#include "platform/core/CallBinding.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

enum class PointerEvent { Down, Up, Click, Drag };

class EventTrigger : public Component {
public:
    std::vector<CallBinding> pointerDown;
    std::vector<CallBinding> pointerUp;
    std::vector<CallBinding> pointerClick;
    std::vector<CallBinding> drag;

    // Runs the calls bound to the event, if the trigger is live.
    void raise(PointerEvent event);

    static void reflect(Reflection<EventTrigger>& r);
};

}  // namespace fen
