// herd_bench: the herd workload (world files as in the shared bench README, or made by herd_world)
// on our engine, or with --plain as a plain loop over one array of records doing the same rules.
// Prints one line: frame times over the timed frames, peak memory and the counters.
//
//   herd_bench world_n10000.csv
//   herd_bench --plain world_n10000.csv

#include <cstdio>
#include <exception>
#include <string>

#include "tests/bench/herd/EngineHerd.h"
#include "tests/bench/herd/PlainHerd.h"

int main(int argc, char** argv) {
    bool plain = argc == 3 && std::string(argv[1]) == "--plain";
    if (argc != 2 && !plain) {
        std::fprintf(stderr, "usage: herd_bench [--plain] WORLD.csv\n");
        return 2;
    }
    try {
        auto rows = fen::herd::readWorld(argv[argc - 1]);
        fen::herd::printFigures(plain ? fen::herd::runPlain(rows) : fen::herd::runOnEngine(rows));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herd_bench: %s\n", e.what());
        return 1;
    }
}
