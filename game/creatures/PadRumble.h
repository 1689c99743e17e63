#pragma once
// PadRumble: the pad's shakes that tell a player what the screen shows: a short light one when the
// wolf's bite lands, a stronger one when the wolf is hurt. Nothing while the player has turned
// rumble off in the settings.

namespace fen {

class PadRumble {
public:
    static void biteLanded();
    static void hurt();
};

}  // namespace fen
