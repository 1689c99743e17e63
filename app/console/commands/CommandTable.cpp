/*
 * Collects the command groups' parsers into one map that is built on first use and not changed
 * afterwards. Lookups and the name list both read that map.
 */
#include "app/console/commands/CommandTable.h"

#include "app/console/commands/ActionCommands.h"
#include "app/console/commands/CheckCommands.h"
#include "app/console/commands/LaterCommands.h"
#include "app/console/commands/SetupCommands.h"
#include "app/console/commands/TimeCommands.h"

namespace fen {

namespace {

CommandTable::Entries makeTable() {
    CommandTable::Entries entries;
    // Groups assign by name, so if two used the same name the later one here would win.
    SetupCommands::add(entries);
    TimeCommands::add(entries);
    ActionCommands::add(entries);
    CheckCommands::add(entries);
    LaterCommands::add(entries);
    return entries;
}

const CommandTable::Entries& table() {
    static const CommandTable::Entries entries = makeTable();
    return entries;
}

}  // namespace

// Returns nullptr for an unknown name. A found pointer stays valid because the static map keeps
// its entries.
const CommandTable::Parser* CommandTable::find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::names() {
    std::vector<std::string> all;
    for (const auto& entry : table()) all.push_back(entry.first);
    return all;
}

}  // namespace fen
