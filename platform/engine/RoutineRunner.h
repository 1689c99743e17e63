#pragma once
// RoutineRunner: keeps the suspended routines of the loaded scene and resumes those that are due,
// once a frame (after the scheduled calls). Routines started while it runs wait for the next frame.

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace fen {

class Component;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { clear(); }

    // Runs the routine up to its first wait and keeps it if it has not finished.
    void start(Component& owner, Routine routine);
    void resumeDue();
    // Drops every routine (a scene load).
    void clear();
    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Component> owner;
        std::uint64_t ownerDeactivations = 0;
    };

    static bool ownerStillRuns(const Entry& entry);
    // Resumes the routine; false when it has finished (or failed) and must be dropped.
    static bool step(Entry& entry);

    std::vector<Entry> entries;
};

}  // namespace fen
