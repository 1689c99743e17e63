#pragma once
// CheckCommands: expect and waitfor.

#include "app/console/commands/CommandTable.h"

namespace fen {

class CheckCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
