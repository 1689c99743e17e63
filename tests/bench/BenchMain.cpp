// The benchmarks' start, as the game's: every engine and game type registered once, then the runs.

#include <benchmark/benchmark.h>

#include "game/registry/GameTypes.h"
#include "platform/scene/EngineTypes.h"

int main(int argc, char** argv) {
    fen::registerEngineTypes();
    fen::registerGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
