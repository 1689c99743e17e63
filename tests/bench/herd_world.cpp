// herd_world: writes a herd world of N animals by the rules of the shared world files (whose 100,
// 1,000 and 10,000 it reproduces byte for byte), for sizes too large to keep in the project.
//
//   herd_world 100000 /tmp/world_n100000.csv

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tests/bench/herd/HerdWorld.h"

int main(int argc, char** argv) {
    int animals = argc == 3 ? std::atoi(argv[1]) : 0;
    if (animals <= 0) {
        std::fprintf(stderr, "usage: herd_world ANIMALS FILE.csv\n");
        return 2;
    }
    try {
        fen::herd::writeWorld(argv[2], animals);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herd_world: %s\n", e.what());
        return 1;
    }
}
