#pragma once
// registerEngineTypes: names every engine component type (and the engine classes scene files refer
// to) to the component registry. Whatever loads scenes calls it once at start, before the game's
// own registerGameTypes(); the registry itself registers nothing behind its callers' backs.

namespace fen {

// Registers every engine component type (idempotent).
void registerEngineTypes();

}  // namespace fen
