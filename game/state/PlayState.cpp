/*
 * Searches the scene on each call while current is null; the result is not cached.
 */
#include "game/state/PlayState.h"

#include "platform/engine/Engine.h"

namespace fen {

PlayState* PlayState::find() { return current ? current : findObjectOfType<PlayState>(); }

}  // namespace fen
