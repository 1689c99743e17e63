/*
 * Each wait only records in the suspended routine's promise what it waits for and in which frame
 * that began; resuming is left to whoever reads the promise.
 */
#include "platform/core/Routine.h"

#include "platform/runtime/Time.h"

namespace fen {

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    auto& p = routine.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.wakeAt = Time::time() + seconds;
    p.suspendedInFrame = Time::frameCount();
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    auto& p = routine.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.suspendedInFrame = Time::frameCount();
}

}  // namespace fen
