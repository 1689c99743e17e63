/*
 * Reads and writes the world files and gives the runs their common generator, player path and
 * report. A world is drawn row by row from one seeded generator, and patrolChoices skips that many
 * draws to go on where the world ended. The number of draws per row in writeWorld is therefore
 * tied to drawsPerAnimal.
 */
#include "tests/bench/herd/HerdWorld.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace fen::herd {

namespace {

// Sorts its own copy, so the caller's times keep their order. It needs at least one value; for 600
// it averages sorted entries 299 and 300.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

std::vector<AnimalRow> readWorld(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<AnimalRow> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        int index = 0;
        int bear = 0;
        AnimalRow row{};
        fields >> index >> bear >> row.start.x >> row.start.y;
        for (auto& p : row.points) fields >> p.x >> p.y;
        // A failed read leaves the stream failed, so this one check covers every field before it.
        // Text after the twelfth field is ignored.
        if (!fields) throw std::runtime_error("bad row: " + line);
        row.bear = bear != 0;
        rows.push_back(row);
    }
    return rows;
}

// Start places uniform over a 400 × 400 square, patrol points uniform over a disc of 20 around the
// start; worked out in double and kept as float, as the shared files were.
void writeWorld(const std::string& file, int animals) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write " + file);
    Lcg random(seed);
    // A draw is below 2^32, so the result runs from 0 up to but not including 1.
    auto unit = [&random] { return random.next() / 4294967296.0; };
    std::fprintf(out, "i,bear,x,z,p0x,p0z,p1x,p1z,p2x,p2z,p3x,p3z\n");
    for (int i = 0; i < animals; ++i) {
        // Separate statements fix the order of the draws, x before z. Two here and two for each of
        // the four points make the ten per animal.
        float x = static_cast<float>(unit() * 400.0 - 200.0);
        float z = static_cast<float>(unit() * 400.0 - 200.0);
        std::fprintf(out, "%d,%d,%.6f,%.6f", i, i % 8 == 0 ? 1 : 0, x, z);
        for (int p = 0; p < 4; ++p) {
            // The square root spreads points evenly by area: a draw of 0.25 gives radius 10, and
            // that inner disc holds a quarter of the whole. Without it they would crowd the
            // centre.
            double radius = 20.0 * std::sqrt(unit());
            double angle = unit() * 2.0 * std::numbers::pi;
            auto dx = static_cast<float>(radius * std::cos(angle));
            auto dz = static_cast<float>(radius * std::sin(angle));
            std::fprintf(out, ",%.6f,%.6f", x + dx, z + dz);
        }
        std::fprintf(out, "\n");
    }
    // Buffered text may reach the disk only now, so a full disk can first show here.
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + file);
}

Lcg patrolChoices(std::size_t animals) {
    Lcg random(seed);
    for (std::size_t i = 0; i < animals * drawsPerAnimal; ++i) random.next();
    return random;
}

glm::vec3 playerAt(int frame) {
    // Distance travelled over the radius gives the angle: 60 frames cover 5 units, which is 5 / 30
    // or about 0.167 radians.
    double angle = frame * (1.0 / 60.0) * 5.0 / 30.0;
    return {static_cast<float>(30.0 * std::cos(angle)), 0.0f, static_cast<float>(30.0 * std::sin(angle))};
}

void printFigures(const RunFigures& figures) {
    const std::vector<double>& times = figures.frameMs;
    double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    const Counters& c = figures.counts;
    std::printf(
        "n=%zu median_ms=%.6f mean_ms=%.6f peak_kb=%ld enters=%ld leaves=%ld fight=%ld chase=%ld patrol=%ld "
        "repicks=%ld\n",
        figures.animals, median(times), mean, peakKilobytes(), c.enters, c.leaves, c.fight, c.chase, c.patrol,
        c.repicks);
}

}  // namespace fen::herd
