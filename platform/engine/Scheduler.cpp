/*
 * Runs delayed calls in two stages: schedule() fills incoming, and admitScheduled() moves that
 * into the ordered queue runDue() drains, so a zero-delay call made during runDue() waits for the
 * next admission.
 */
#include "platform/engine/Scheduler.h"

#include "platform/core/CallSafely.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

void Scheduler::schedule(Component& target, const MethodInfo& method, double dueTime) {
    incoming.push_back({dueTime, nextSequence++, Ref<Component>(&target), &method});
}

void Scheduler::admitScheduled() {
    for (const auto& call : incoming) due.push(call);
    incoming.clear();
}

void Scheduler::runDue(double now) {
    while (!due.empty() && due.top().dueTime <= now) {
        // Copied because pop() destroys the element top() refers to.
        Call call = due.top();
        due.pop();
        Component* target = call.target.get();
        if (!target) continue;
        callSafely(*target, call.method->name.c_str(), [&] { call.method->call(*target, Value()); });
    }
}

void Scheduler::clear() {
    incoming.clear();
    due = {};
}

}  // namespace fen
