/*
 * Drives suspended routines through their handles, which the entry list owns. start() runs a
 * routine to its first wait and stores it only if unfinished; resumeDue() then resumes stored ones
 * whose owner still runs and whose wait is over. A finished, failed or orphaned routine has its
 * handle destroyed.
 */
#include "platform/engine/RoutineRunner.h"

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

void RoutineRunner::start(Component& owner, Routine routine) {
    // release() hands over the handle, so each path below must store it or destroy it.
    Entry entry{routine.release(), Ref<Component>(&owner), owner.gameObject().deactivationCount()};
    if (!entry.handle) return;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::error("Routine not started: " + owner.displayName() + " is not active");
        entry.handle.destroy();
        return;
    }
    if (step(entry))
        entries.push_back(entry);
    else
        entry.handle.destroy();
}

bool RoutineRunner::ownerStillRuns(const Entry& entry) {
    Component* owner = entry.owner.get();
    if (!owner) return false;
    const GameObject& object = owner->gameObject();
    // The count catches an owner switched off and on again between frames: active once more, but
    // at 3 instead of 2, so its routine ends.
    return object.activeInHierarchy() && object.deactivationCount() == entry.ownerDeactivations;
}

bool RoutineRunner::step(Entry& entry) {
    entry.handle.resume();
    auto& promise = entry.handle.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            Log::error(std::string("Routine of ") + entry.owner->displayName() + " failed: " + e.what());
        }
        return false;
    }
    return !entry.handle.done();
}

void RoutineRunner::resumeDue() {
    // Fixed before the loop, so routines appended by a resumed one are not visited in this pass.
    const std::size_t count = entries.size();
    const double now = Time::time();
    const std::uint64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (!entry.handle) continue;
        if (!ownerStillRuns(entry)) {
            entry.handle.destroy();
            entry.handle = {};
            continue;
        }
        const auto& promise = entry.handle.promise();
        // A Seconds wait suspended in frame 10 with wakeAt 5.0 resumes in the first later frame
        // whose time is at least 5.0; other waits resume from frame 11.
        bool due = frame > promise.suspendedInFrame &&
                   (promise.wait != Routine::promise_type::Wait::Seconds || now >= promise.wakeAt);
        if (!due) continue;
        // Copy: resuming may start routines, which grows (and may move) the list.
        Entry running = entry;
        bool keep = step(running);
        Entry& slot = entries[i];
        if (!keep) {
            running.handle.destroy();
            slot.handle = {};
        }
    }
    // Emptied slots go only after the loop, since erasing earlier would shift the indexes it uses.
    std::erase_if(entries, [](const Entry& e) { return !e.handle; });
}

void RoutineRunner::clear() {
    for (auto& entry : entries)
        if (entry.handle) entry.handle.destroy();
    entries.clear();
}

}  // namespace fen
