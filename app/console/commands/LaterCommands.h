#pragma once
// LaterCommands: the commands that came with later engine pieces: touch and untouch (forced
// contacts in the physics world), autoplay (the bundled autoplayer) and screenshot (the frame last
// drawn on the run's display, as a PNG; an error in a headless run).

#include "app/console/commands/CommandTable.h"

namespace fen {

class LaterCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
