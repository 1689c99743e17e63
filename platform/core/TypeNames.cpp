/*
 * Keeps one name per C++ type in a process-wide table, where a later add() replaces the earlier
 * name.
 */
#include "platform/core/TypeNames.h"

#include <unordered_map>

namespace fen {

namespace {

std::unordered_map<std::type_index, std::string>& table() {
    // Built on first use, so add() also works from static initialisers elsewhere.
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

void TypeNames::add(std::type_index type, std::string name) { table()[type] = std::move(name); }

std::string TypeNames::of(std::type_index type) {
    auto it = table().find(type);
    return it != table().end() ? it->second : type.name();
}

}  // namespace fen
