#pragma once
// The herd workload without the engine: the same rules over one array of 48-byte records, the
// floor that the engine's run of the same world is measured against.

#include <vector>

#include "tests/bench/herd/HerdWorld.h"

namespace fen::herd {

RunFigures runPlain(const std::vector<AnimalRow>& rows);

}  // namespace fen::herd
