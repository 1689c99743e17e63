#include "game/menus/TimedEvent.h"

namespace fen {

void TimedEvent::onEnable() { startCoroutine(runAfterDelay()); }

Routine TimedEvent::runAfterDelay() {
    co_await WaitForSeconds(delay);
    // A copy: a call may load a scene or rewire this component.
    const std::vector<CallBinding> due = calls;
    for (const auto& call : due) call.invoke();
}

void TimedEvent::reflect(Reflection<TimedEvent>& r) {
    r.field("delay", &TimedEvent::delay).field("calls", &TimedEvent::calls);
}

}  // namespace fen
