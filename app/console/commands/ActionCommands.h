#pragma once
// ActionCommands: the commands that act on the scene as a player or the engine would: call, set,
// show, hide, click, teleport, axis, key, joystick and pad.

#include "app/console/commands/CommandTable.h"

namespace fen {

class ActionCommands {
public:
    static void add(CommandTable::Entries& entries);
};

}  // namespace fen
