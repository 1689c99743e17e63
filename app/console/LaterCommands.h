#pragma once
// LaterCommands: the commands whose engine pieces are still to come: touch, untouch, autoplay
// and screenshot. Their lines parse now; running one reports that it is not available yet.

#include "app/console/CommandTable.h"

namespace fen {

class LaterCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
