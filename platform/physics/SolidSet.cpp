/*
 * Keeps the still solids as world-space shapes in a gapless list and finds which of them a moving
 * sphere meets first. Adding and dropping keep three things in step: the entries, the table from
 * handle to entry, and the grid, which files handles and so is unaffected when an entry changes
 * place. A cast takes the solids near its path, grows each by the sphere's radius so that the
 * sphere can be treated as a ray, and keeps the nearest hit. The direction must be of unit length,
 * because the results are compared as distances.
 */
#include "platform/physics/SolidSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fen {

namespace {

constexpr float never = std::numeric_limits<float>::infinity();

// Where a ray from `o` along unit `d` first meets the ball of `radius` around `c`; never when it
// misses.
float rayBall(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float radius) {
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float h = b * b - (glm::dot(oc, oc) - radius * radius);
    if (h < 0.0f) return never;
    // The nearer crossing; it is negative when the ball lies behind the ray or around its origin.
    // A centre 5 ahead with radius 1 gives b = -5, h = 1 and t = 4.
    float t = -b - std::sqrt(h);
    return t >= 0.0f ? t : never;
}

// The same for the rounded segment a-b (a capsule), from outside it.
float rayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float radius) {
    glm::vec3 ba = b - a;
    glm::vec3 oa = o - a;
    float baba = glm::dot(ba, ba);
    if (baba < 1e-10f) return rayBall(o, d, a, radius);
    float bard = glm::dot(ba, d);
    float baoa = glm::dot(ba, oa);
    float k2 = baba - bard * bard;
    float k1 = baba * glm::dot(oa, d) - baoa * bard;
    float k0 = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
    float h = k1 * k1 - k2 * k0;
    if (h >= 0.0f && k2 > 1e-10f) {
        float t = (-k1 - std::sqrt(h)) / k2;
        // The position along the axis times its length, so the segment spans 0 to baba: at length
        // 2, a value of 2 out of 4 is halfway. Beyond that span the rounded ends decide.
        float along = baoa + t * bard;
        if (t >= 0.0f && along > 0.0f && along < baba) return t;
    }
    return std::min(rayBall(o, d, a, radius), rayBall(o, d, b, radius));
}

// The same for the box grown by `radius` on every side (its corners a little too far out).
float rayGrownBox(const glm::vec3& o, const glm::vec3& d, const WorldShape& box, float radius) {
    glm::quat back = glm::inverse(box.rotation());
    glm::vec3 lo = back * (o - box.center());
    glm::vec3 ld = back * d;
    glm::vec3 half = box.halfExtents() + glm::vec3(radius);
    float enter = 0.0f;
    float leave = never;
    for (int k = 0; k < 3; ++k) {
        // Running parallel to these two faces would divide by almost zero: the ray misses if it
        // starts outside them, otherwise this axis sets no limit.
        if (std::fabs(ld[k]) < 1e-9f) {
            if (std::fabs(lo[k]) > half[k]) return never;
            continue;
        }
        float t1 = (-half[k] - lo[k]) / ld[k];
        float t2 = (half[k] - lo[k]) / ld[k];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) return never;
    }
    return enter;
}

bool insideGrown(const glm::vec3& p, const WorldShape& shape, float radius) {
    if (shape.kind() == WorldShape::Kind::Box) {
        glm::vec3 local = glm::inverse(shape.rotation()) * (p - shape.center());
        return glm::all(glm::lessThanEqual(glm::abs(local), shape.halfExtents() + glm::vec3(radius)));
    }
    return glm::length(p - shape.nearestPoint(p)) <= radius;
}

float castAgainst(const glm::vec3& o, const glm::vec3& d, float radius, const WorldShape& shape) {
    // Has to come first: from inside, the box test would return 0 and the capsule test could
    // report the ball at its far end.
    if (insideGrown(o, shape, radius)) return never;
    if (shape.kind() == WorldShape::Kind::Box) return rayGrownBox(o, d, shape, radius);
    return rayCapsule(o, d, shape.segmentStart(), shape.segmentEnd(), shape.radius() + radius);
}

}  // namespace

void SolidSet::put(std::uint32_t handle, Collider& collider, const WorldShape& shape) {
    ++edits;
    if (handle >= places.size()) places.resize(handle + 1, none);
    CellRange cells = grid.rangeOf(shape.bounds());
    if (places[handle] == none) {
        places[handle] = static_cast<std::uint32_t>(entries.size());
        entries.push_back({handle, &collider, shape, cells});
        grid.insert(handle, cells);
        return;
    }
    Entry& e = entries[places[handle]];
    e.collider = &collider;
    e.shape = shape;
    if (cells == e.cells) return;
    grid.move(handle, e.cells, cells);
    e.cells = cells;
}

void SolidSet::drop(std::uint32_t handle) {
    if (!holds(handle)) return;
    ++edits;
    std::uint32_t place = places[handle];
    // Needs the cells the entry was filed under, so it runs before the last entry is copied over
    // it.
    grid.remove(handle, entries[place].cells);
    // The last entry fills the gap, and its handle must then point to the new place.
    if (place + 1 != entries.size()) {
        entries[place] = entries.back();
        places[entries[place].handle] = place;
    }
    entries.pop_back();
    places[handle] = none;
}

std::optional<CastHit> SolidSet::sphereCast(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                            float distance) const {
    glm::vec3 end = origin + direction * distance;
    Bounds reach{glm::min(origin, end) - glm::vec3(radius), glm::max(origin, end) + glm::vec3(radius)};
    std::optional<CastHit> first;
    forEachNear(reach, [&](const WorldShape& shape, Collider& collider) {
        float t = castAgainst(origin, direction, radius, shape);
        if (t <= distance && (!first || t < first->distance)) first = CastHit{t, &collider};
    });
    return first;
}

}  // namespace fen
