#pragma once
// FrameCalls: what a component asks of the frame loop that runs it — an operation called later by
// name, a routine resumed frame by frame. The engine's runtime provides them while it is current, so
// the objects never reach up to the loop that drives them.

#include <string_view>

namespace fen {

class Component;
class Routine;

class FrameCalls {
public:
    // The frame loop that is running; throws std::logic_error when none is.
    static FrameCalls& current();

    virtual void schedule(Component& target, std::string_view method, float delay) = 0;
    virtual void startRoutine(Component& owner, Routine routine) = 0;

protected:
    FrameCalls() = default;
    ~FrameCalls() = default;
    FrameCalls(const FrameCalls&) = delete;
    FrameCalls& operator=(const FrameCalls&) = delete;

    // The frame loop makes itself current when it starts and clears itself when it ends.
    static void makeCurrent(FrameCalls* calls) { running = calls; }
    static bool isCurrent(const FrameCalls* calls) { return running == calls; }

private:
    static inline FrameCalls* running = nullptr;
};

}  // namespace fen
