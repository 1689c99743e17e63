/*
 * Sends fixed rumble strengths and lengths to the gamepad, reading the stored setting on each
 * call, so a change applies from the next shake.
 */
#include "game/creatures/PadRumble.h"

#include "game/state/ProgressKeys.h"
#include "platform/input/Gamepad.h"
#include "platform/prefs/Prefs.h"

namespace fen {

namespace {

void shake(float strength, float seconds) {
    if (Prefs::getInt(keys::Rumble, defaults::Rumble) != 0) Gamepad::rumble(strength, seconds);
}

}  // namespace

void PadRumble::biteLanded() { shake(0.35f, 0.12f); }

void PadRumble::hurt() { shake(0.7f, 0.25f); }

}  // namespace fen
