#include "platform/physics/CharacterSpace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ground.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

// How far a character may have moved within a frame since it was last binned.
constexpr float binMargin = 1.0f;
// Left between a pushed character and what it was pushed out of, so it stands clear.
constexpr float skin = 1e-4f;
constexpr int pushPasses = 4;
constexpr std::size_t mostSteps = 64;
// Below this a character counts as clear.
constexpr float clearance = 1e-3f;

Bounds grown(const Bounds& b, float by) { return {b.min - glm::vec3(by), b.max + glm::vec3(by)}; }

// The part of a step that the soft edge lets through: outward movement fades to nothing over the
// soft band past the play area's edge, and nothing goes past the band.
glm::vec2 throughSoftEdge(const glm::vec2& at, glm::vec2 step) {
    const auto& area = Ground::area();
    if (!area) return step;
    for (int k = 0; k < 2; ++k) {
        float over = std::max(at[k] - area->max[k], area->min[k] - at[k]);
        bool outward = (at[k] > area->max[k] && step[k] > 0.0f) || (at[k] < area->min[k] && step[k] < 0.0f);
        if (over > 0.0f && outward) step[k] *= std::max(0.0f, 1.0f - over / CharacterSpace::edgeSoftness);
    }
    return step;
}

glm::vec2 intoPlayArea(const glm::vec2& at) {
    const auto& area = Ground::area();
    return area ? glm::clamp(at, area->min, area->max) : at;
}

glm::vec2 facing(const Transform& t) {
    glm::vec3 f = t.forward();
    glm::vec2 flat(f.x, f.z);
    return glm::length(flat) > 1e-6f ? flat : glm::vec2(0.0f, 1.0f);
}

}  // namespace

std::uint32_t CharacterSpace::add(CharacterBody& body) {
    if (body.handle != CharacterBody::noHandle) return body.handle;
    std::uint32_t h = slots.claim();
    Entry& e = slots[h];
    e.body = &body;
    e.transform = &body.transform();
    // Never equal to a real version the first time, so the first settle places it.
    e.version = e.transform->placementVersion() - 1;
    glm::vec3 p = e.transform->position();
    e.cells = grid.rangeOf(grown(capsuleAt(e, {p.x, p.z}, p.y).bounds(), binMargin));
    grid.insert(h, e.cells);
    body.handle = h;
    pending.push_back(h);
    return h;
}

void CharacterSpace::remove(CharacterBody& body) {
    std::uint32_t h = body.handle;
    if (h == CharacterBody::noHandle) return;
    Entry& e = slots[h];
    grid.remove(h, e.cells);
    if (e.polled) std::erase(polled, h);
    slots.release(h);
    body.handle = CharacterBody::noHandle;
}

void CharacterSpace::releaseAll(const std::vector<std::uint32_t>* watcher) {
    while (!slots.live().empty()) {
        const Entry& e = slots[slots.live().back()];
        if (e.transform->watcher() == watcher) e.transform->watch(nullptr, 0);
        CharacterBody& body = *e.body;
        remove(body);
        body.world = nullptr;
    }
}

CharacterCapsule CharacterSpace::capsuleAt(const Entry& e, const glm::vec2& at, float y) const {
    return {at, y, y + e.body->worldHeight(), e.body->worldRadius()};
}

template <class F>
void CharacterSpace::forEachCharacterNear(const Bounds& bounds, std::uint32_t self, F&& visit) const {
    nearby.clear();
    grid.query(grid.rangeOf(bounds), [&](std::uint32_t h) {
        if (h != self) nearby.push_back(h);
    });
    std::sort(nearby.begin(), nearby.end());
    nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
    for (std::uint32_t h : nearby) {
        const Entry& other = slots[h];
        glm::vec3 p = other.transform->position();
        visit(h, capsuleAt(other, {p.x, p.z}, p.y));
    }
}

// Out of whatever the capsule entered, in turn; a few passes settle corners and gaps. `clear` tells
// whether the last pass found nothing left to leave.
glm::vec2 CharacterSpace::pushOut(std::uint32_t self, glm::vec2 at, float y, bool andCharacters, bool* clear) const {
    const Entry& me = slots[self];
    bool pushed = true;
    for (int pass = 0; pass < pushPasses && pushed; ++pass) {
        pushed = false;
        CharacterCapsule c = capsuleAt(me, at, y);
        auto leave = [&](const CharacterCapsule::Push& push) {
            if (push.depth <= 0.0f) return;
            c.at += push.direction * (push.depth + skin);
            pushed = true;
        };
        solids.forEachNear(c.bounds(), [&](const WorldShape& shape, Collider&) { leave(c.pushOutOf(shape)); });
        if (andCharacters)
            forEachCharacterNear(grown(c.bounds(), binMargin), self,
                                 [&](std::uint32_t, const CharacterCapsule& other) { leave(c.pushOutOf(other)); });
        at = c.at;
    }
    if (clear) *clear = !pushed;
    return at;
}

glm::vec3 CharacterSpace::slide(const CharacterBody& body, const glm::vec3& from, const glm::vec3& to) const {
    std::uint32_t self = body.handle;
    if (self == CharacterBody::noHandle) return to;
    glm::vec2 at(from.x, from.z);
    glm::vec2 way = glm::vec2(to.x, to.z) - at;
    // A broken target (NaN, infinite) moves nothing.
    if (!std::isfinite(way.x) || !std::isfinite(way.y) || !std::isfinite(to.y)) return from;
    float stepLength = std::max(0.5f * body.worldRadius(), 0.01f);
    auto steps = static_cast<std::size_t>(std::ceil(glm::length(way) / stepLength));
    steps = std::clamp<std::size_t>(steps, 1, mostSteps);
    glm::vec2 step = way / static_cast<float>(steps);
    for (std::size_t i = 1; i <= steps; ++i) {
        float y = glm::mix(from.y, to.y, static_cast<float>(i) / static_cast<float>(steps));
        at = pushOut(self, at + throughSoftEdge(at, step), y, true);
    }
    return {at.x, to.y, at.y};
}

void CharacterSpace::checkEverySettle(std::uint32_t handle) {
    if (slots[handle].polled) return;
    slots[handle].polled = true;
    polled.push_back(handle);
}

bool CharacterSpace::due(std::uint32_t index) const {
    return holds(index) && slots[index].transform->placementVersion() != slots[index].version;
}

// The characters moved since the last settle, in the order of the live list, each once.
void CharacterSpace::collectWork() {
    work.clear();
    for (std::uint32_t h : pending)
        if (due(h)) work.push_back(h);
    pending.clear();
    for (std::uint32_t h : polled)
        if (due(h)) work.push_back(h);
    std::sort(work.begin(), work.end(),
              [this](std::uint32_t a, std::uint32_t b) { return slots[a].liveIndex < slots[b].liveIndex; });
    work.erase(std::unique(work.begin(), work.end()), work.end());
}

void CharacterSpace::settle() {
    collectWork();
    for (std::uint32_t h : work) settleOne(h);
    for (std::uint32_t h : work) separate(h);
    for (std::uint32_t h : work) deepest = std::max(deepest, overlapOf(h));
}

bool CharacterSpace::inSolid(const CharacterCapsule& c) const {
    bool inside = false;
    solids.forEachNear(c.bounds(), [&](const WorldShape& shape, Collider&) {
        if (c.pushOutOf(shape).depth > clearance) inside = true;
    });
    return inside;
}

// Rings of growing size around the spot, for a character wedged where pushing does not free it.
glm::vec2 CharacterSpace::nearestFree(std::uint32_t self, const glm::vec2& from, float y) const {
    constexpr int rings = 60;
    constexpr int around = 16;
    constexpr float ringStep = 0.5f;
    const Entry& me = slots[self];
    for (int ring = 1; ring <= rings; ++ring)
        for (int k = 0; k < around; ++k) {
            float a = 6.2831853f * static_cast<float>(k) / around;
            glm::vec2 spot =
                intoPlayArea(from + ringStep * static_cast<float>(ring) * glm::vec2(std::cos(a), std::sin(a)));
            if (!inSolid(capsuleAt(me, spot, y))) return spot;
        }
    return from;
}

void CharacterSpace::settleOne(std::uint32_t index) {
    Entry& e = slots[index];
    glm::vec3 p = e.transform->position();
    glm::vec2 start(p.x, p.z);
    // The scene's own placement keeps inside the play area; a later teleport may go anywhere (the
    // soft edge then lets the character walk back in, never further out).
    glm::vec2 at = e.placed ? start : intoPlayArea(start);
    bool clear = false;
    at = pushOut(index, at, p.y, false, &clear);
    if (!clear && inSolid(capsuleAt(e, at, p.y))) at = nearestFree(index, at, p.y);
    if (!e.placed && glm::length(at - start) > clearance) logPlacement(e, start, at);
    e.placed = true;
    place(index, at);
}

// Two characters in each other move apart, each by half, and neither into a solid.
void CharacterSpace::separate(std::uint32_t index) {
    Entry& me = slots[index];
    glm::vec3 p = me.transform->position();
    CharacterCapsule c = capsuleAt(me, {p.x, p.z}, p.y);
    std::vector<std::pair<std::uint32_t, CharacterCapsule::Push>> pushes;
    forEachCharacterNear(grown(c.bounds(), binMargin), index, [&](std::uint32_t other, const CharacterCapsule& o) {
        CharacterCapsule::Push push = c.pushOutOf(o);
        // Put right onto another, the one that came steps back the way it faces.
        if (glm::length(c.at - o.at) < 1e-4f) push.direction = -glm::normalize(facing(*me.transform));
        if (push.depth > 0.0f) pushes.emplace_back(other, push);
    });
    for (const auto& [other, push] : pushes) {
        float half = 0.5f * push.depth + skin;
        glm::vec3 mine = slots[index].transform->position();
        glm::vec3 theirs = slots[other].transform->position();
        place(index, pushOut(index, glm::vec2(mine.x, mine.z) + push.direction * half, mine.y, false));
        place(other, pushOut(other, glm::vec2(theirs.x, theirs.z) - push.direction * half, theirs.y, false));
    }
}

// Moves the character over the ground to `at`, keeping its height above the ground.
void CharacterSpace::place(std::uint32_t index, const glm::vec2& at) {
    Entry& e = slots[index];
    glm::vec3 p = e.transform->position();
    if (at.x != p.x || at.y != p.z) {
        float lift = p.y - Ground::heightAt(p.x, p.z);
        e.transform->setPosition({at.x, Ground::heightAt(at.x, at.y) + lift, at.y});
    }
    e.version = e.transform->placementVersion();
    glm::vec3 now = e.transform->position();
    CellRange cells = grid.rangeOf(grown(capsuleAt(e, {now.x, now.z}, now.y).bounds(), binMargin));
    if (cells == e.cells) return;
    grid.move(index, e.cells, cells);
    e.cells = cells;
}

float CharacterSpace::overlapOf(std::uint32_t index) const {
    const Entry& e = slots[index];
    glm::vec3 p = e.transform->position();
    CharacterCapsule c = capsuleAt(e, {p.x, p.z}, p.y);
    float depth = 0.0f;
    solids.forEachNear(c.bounds(),
                       [&](const WorldShape& shape, Collider&) { depth = std::max(depth, c.pushOutOf(shape).depth); });
    forEachCharacterNear(grown(c.bounds(), binMargin), index, [&](std::uint32_t, const CharacterCapsule& o) {
        depth = std::max(depth, c.pushOutOf(o).depth);
    });
    return depth;
}

void CharacterSpace::logPlacement(const Entry& e, const glm::vec2& from, const glm::vec2& to) const {
    char where[96];
    std::snprintf(where, sizeof where, "(%.2f, %.2f) to the nearest free point (%.2f, %.2f)", from.x, from.y, to.x,
                  to.y);
    Log::info(e.body->gameObject().path() + " stood in a solid or off the play area; moved from " + where);
}

}  // namespace fen
