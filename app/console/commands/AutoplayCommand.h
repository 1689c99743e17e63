#pragma once
// AutoplayCommand: the console's `autoplay SECONDS`. It lets the autoplayer play the loaded level
// frame by frame until the completion or failure dialog opens or SECONDS of unscaled time have
// passed, then lifts its finger from the stick.

#include "app/console/commands/CommandTable.h"

namespace fen {

class AutoplayCommand {
public:
    static Action parse(LineReader& in);
};

}  // namespace fen
