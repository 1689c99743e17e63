#pragma once
// The herd workload on the engine: each animal a scene object with a behaviour component and a
// trigger sphere found by the physics world; the player an object with a tiny sphere and a rigid
// body, moved before each frame.

#include <vector>

#include "tests/bench/herd/HerdWorld.h"

namespace fen::herd {

RunFigures runOnEngine(const std::vector<AnimalRow>& rows);

}  // namespace fen::herd
