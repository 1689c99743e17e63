#pragma once
// AssetTable: the shared assets (materials, sound clips) by kind and name. It is filled once from the
// asset files at start-up and lives for the whole run, so references to assets never go stale.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Asset.h"

namespace fen {

class AssetTable {
public:
    static Asset& add(std::unique_ptr<Asset> asset);
    static Asset* find(std::type_index kind, std::string_view name);
    template <class A>
    static A* find(std::string_view name) {
        return static_cast<A*>(find(typeid(A), name));
    }
    static std::vector<Asset*> all();
    static void clear();
};

}  // namespace fen
