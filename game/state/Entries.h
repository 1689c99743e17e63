#pragma once
// Entries: safe access to the numbered object arrays that scenes give the menus. Numbers come from
// the store and from controls, so an index outside the array finds nothing instead of crashing.

#include <vector>

#include "platform/core/GameObject.h"

namespace fen {

// Entry `index` (from 0) of a scene array, or nullptr when there is none.
template <class T>
T* entryAt(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Shows or hides entry `index` if it exists.
inline void setEntryActive(const std::vector<Ref<GameObject>>& list, int index, bool active) {
    if (GameObject* object = entryAt(list, index)) object->setActive(active);
}

inline void setAllActive(const std::vector<Ref<GameObject>>& list, bool active) {
    for (const auto& object : list)
        if (object) object->setActive(active);
}

}  // namespace fen
