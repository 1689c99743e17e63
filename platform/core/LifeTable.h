#pragma once
// LifeTable: one count per live object, in one array. An object claims a slot when it is made and
// moves its count on when it is deleted, so a mark of (slot, count) taken while it lived stops
// matching for good. Checking a mark is one read from an array that stays in the cache, where a
// separate allocation per object would cost a trip to memory on every check of a reference.
// Objects are made and deleted on the game's thread only.

#include <cstdint>
#include <vector>

#include "platform/core/Invariant.h"

namespace fen {

struct LifeMark {
    std::uint32_t slot = 0;
    std::uint32_t count = 0;
};

class LifeTable {
public:
    static std::uint32_t claim();
    static void release(std::uint32_t slot);

    static LifeMark markOf(std::uint32_t slot) { return {slot, counts()[checked(slot)]}; }
    static bool alive(const LifeMark& mark) { return counts()[checked(mark.slot)] == mark.count; }

private:
    // Only claimed slots exist: a slot beyond the table is a mark that was never taken from it.
    static std::uint32_t checked(std::uint32_t slot) {
        FEN_INVARIANT(slot < counts().size(), "a life-table slot that was never claimed");
        return slot;
    }
    // Never destroyed: objects deleted during the program's exit still release their slots.
    static std::vector<std::uint32_t>& counts() {
        static auto* table = new std::vector<std::uint32_t>();
        return *table;
    }
    static std::vector<std::uint32_t>& freeSlots() {
        static auto* slots = new std::vector<std::uint32_t>();
        return *slots;
    }
};

}  // namespace fen
