#pragma once
// registerGameTypes: names every game component to the component registry, with its fields and
// operations, so scene files, scheduled calls and the console find them. The game session and
// everything else that loads the game's scenes call it once at start, after registerEngineTypes().

namespace fen {

// Registers every game component type (idempotent).
void registerGameTypes();

}  // namespace fen
