/*
 * Keeps a start time for each landed bite and rebuilds the visible marks from those on every
 * update, so an age comes from the clock and is not summed.
 */
#include "platform/render/BiteMarks.h"

#include <algorithm>
#include <limits>

namespace fen {

namespace {

const BiteMarks::Animal* biterOf(const BiteMarks::Animal& bitten, const std::vector<BiteMarks::Animal>& animals) {
    const BiteMarks::Animal* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const BiteMarks::Animal& a : animals) {
        if (a.id == bitten.id || a.dead) continue;
        // Negative when the jaw is inside the sphere. At 0.9 from the centre of a body of radius
        // 0.6 the gap is 0.3, within reach.
        float gap = glm::length(a.jaw - bitten.centre) - bitten.radius;
        if (gap <= BiteMarks::reach && gap < best) best = gap, nearest = &a;
    }
    return nearest;
}

}  // namespace

void BiteMarks::update(float time, const std::vector<Animal>& animals) {
    auto inView = [&](const void* id) {
        return std::any_of(animals.begin(), animals.end(), [&](const Animal& a) { return a.id == id; });
    };
    // A clock that steps back also ends a mark.
    std::erase_if(started,
                  [&](const Started& s) { return time - s.time > seconds || time < s.time || !inView(s.biter); });
    for (const Animal& a : animals)
        if (a.struck)
            if (const Animal* biter = biterOf(a, animals)) started.push_back({biter->id, time});
    shown.clear();
    for (const Started& s : started) shown.push_back({s.biter, time - s.time});
}

}  // namespace fen
