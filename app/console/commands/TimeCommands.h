#pragma once
// TimeCommands: the commands that run frames: load, frames, wait and dt.

#include "app/console/commands/CommandTable.h"

namespace fen {

class TimeCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
