/*
 * Reflects nothing, since the component has no fields or named operations.
 */
#include "game/creatures/CheethaScript.h"

namespace fen {

void CheethaScript::reflect(Reflection<CheethaScript>&) {}

}  // namespace fen
