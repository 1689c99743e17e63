#pragma once
// SetupCommands: the commands that prepare a run: pref.clear, pref.int, pref.float, pref.string,
// clock, seed, ads, let and log.clear.

#include "app/console/commands/CommandTable.h"

namespace fen {

class SetupCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
