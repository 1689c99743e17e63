#pragma once
// LaterCommands: the commands that came with later engine pieces: touch and untouch (forced
// contacts in the physics world), autoplay (the bundled autoplayer) and screenshot, whose line
// parses but which reports that it is not available yet.

#include "app/console/CommandTable.h"

namespace fen {

class LaterCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
