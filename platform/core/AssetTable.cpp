/*
 * Holds the assets in one static table that owns them. Each is allocated separately, so references
 * handed out survive the table's growth and end with `clear`.
 */
#include "platform/core/AssetTable.h"

namespace fen {

namespace {

std::vector<std::unique_ptr<Asset>>& assets() {
    static std::vector<std::unique_ptr<Asset>> table;
    return table;
}

}  // namespace

Asset& AssetTable::add(std::unique_ptr<Asset> asset) {
    assets().push_back(std::move(asset));
    return *assets().back();
}

// Compares the exact dynamic type, so asking for a base class finds nothing; among duplicates the
// first added wins.
Asset* AssetTable::find(std::type_index kind, std::string_view name) {
    for (const auto& a : assets()) {
        const Asset& asset = *a;
        if (asset.name == name && std::type_index(typeid(asset)) == kind) return a.get();
    }
    return nullptr;
}

std::vector<Asset*> AssetTable::all() {
    std::vector<Asset*> list;
    for (const auto& a : assets()) list.push_back(a.get());
    return list;
}

void AssetTable::clear() { assets().clear(); }

}  // namespace fen
