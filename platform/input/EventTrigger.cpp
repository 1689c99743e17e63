/*
 * Maps each pointer event to its list of bound calls and runs them in list order while the trigger
 * is live.
 */
#include "platform/input/EventTrigger.h"

namespace fen {

void EventTrigger::raise(PointerEvent event) {
    if (!isLive()) return;
    const std::vector<CallBinding>* bindings = nullptr;
    switch (event) {
        case PointerEvent::Down: bindings = &pointerDown; break;
        case PointerEvent::Up: bindings = &pointerUp; break;
        case PointerEvent::Click: bindings = &pointerClick; break;
        case PointerEvent::Drag: bindings = &drag; break;
    }
    // Iterates over a copy, so a bound call that changes this trigger's lists cannot invalidate
    // the loop.
    const std::vector<CallBinding> calls = *bindings;
    for (const auto& call : calls) call.invoke();
}

void EventTrigger::reflect(Reflection<EventTrigger>& r) {
    r.field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerClick", &EventTrigger::pointerClick)
        .field("drag", &EventTrigger::drag);
}

}  // namespace fen
