/*
 * Passes each late update on to the shared event's listeners.
 */
#include "game/gameplay/WaterHandlerScript.h"

namespace fen {

void WaterHandlerScript::lateUpdate() { Water.raise(); }

void WaterHandlerScript::reflect(Reflection<WaterHandlerScript>&) {}

}  // namespace fen
