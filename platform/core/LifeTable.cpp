/*
 * Hands out life-table slots, reusing released ones before the table grows.
 */
#include "platform/core/LifeTable.h"

namespace fen {

std::uint32_t LifeTable::claim() {
    std::vector<std::uint32_t>& spare = freeSlots();
    if (spare.empty()) {
        counts().push_back(0);
        return static_cast<std::uint32_t>(counts().size() - 1);
    }
    std::uint32_t slot = spare.back();
    spare.pop_back();
    return slot;
}

void LifeTable::release(std::uint32_t slot) {
    // Raising the count makes older marks fail: (3, 0) no longer matches once slot 3 counts 1.
    ++counts()[checked(slot)];
    freeSlots().push_back(slot);
}

}  // namespace fen
