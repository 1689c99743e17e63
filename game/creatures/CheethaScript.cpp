#include "game/creatures/CheethaScript.h"

namespace fen {

void CheethaScript::reflect(Reflection<CheethaScript>&) {}

}  // namespace fen

using fen::CheethaScript;
FEN_REGISTER_COMPONENT(CheethaScript)
