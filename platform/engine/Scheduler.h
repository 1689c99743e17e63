#pragma once
// Scheduler: operations scheduled by name (`invoke(name, delay)`). A call runs in the first frame
// after the one that scheduled it whose scaled time has reached its due time, in the order calls fall
// due (ties: the order scheduled). It runs whether its component is enabled or its object active;
// only the destruction of the component's object or a scene load drops it.

#include <cstdint>
#include <queue>
#include <vector>

#include "platform/core/Object.h"

namespace fen {

class Component;
struct MethodInfo;

class Scheduler {
public:
    void schedule(Component& target, const MethodInfo& method, double dueTime);
    // Makes the calls scheduled in earlier frames eligible (called at the start of each frame).
    void admitScheduled();
    void runDue(double now);
    void clear();
    std::size_t size() const { return due.size() + incoming.size(); }

private:
    struct Call {
        double dueTime;
        std::uint64_t sequence;
        Ref<Component> target;
        const MethodInfo* method;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.sequence > b.sequence;
        }
    };

    std::uint64_t nextSequence = 0;
    std::vector<Call> incoming;
    std::priority_queue<Call, std::vector<Call>, Later> due;
};

}  // namespace fen
