/*
 * Collects the commands of five groups into one table and looks parsers up in it by name. The
 * table is built on the first lookup and stays unchanged afterwards, so a pointer from find()
 * remains valid while the program runs.
 */
#include "app/console/CommandTable.h"

#include "app/console/ActionCommands.h"
#include "app/console/CheckCommands.h"
#include "app/console/LaterCommands.h"
#include "app/console/SetupCommands.h"
#include "app/console/TimeCommands.h"

namespace fen {

namespace {

CommandTable::Entries makeTable() {
    CommandTable::Entries entries;
    SetupCommands::add(entries);
    TimeCommands::add(entries);
    ActionCommands::add(entries);
    CheckCommands::add(entries);
    LaterCommands::add(entries);
    return entries;
}

const CommandTable::Entries& table() {
    // A function-local static is built on first use, which avoids depending on the initialization
    // order of other files.
    static const CommandTable::Entries entries = makeTable();
    return entries;
}

}  // namespace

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
