#pragma once
// CharacterSpace: the physics world's characters (CharacterBody) and the rules of their movement.
// slide() carries a capsule from one place towards another in steps of at most half its radius, so
// that nothing is passed through however fast it goes or however long the frame, and after each
// step pushes it out of the solids and the other characters it entered, which leaves it sliding
// along them; past the play area's edge its outward movement fades over `edgeSoftness` metres.
//
// settle() then looks at every character whose object moved since the last settle (the physics world
// tells moved() as each one's transform reports a change, so still characters cost nothing; one the
// world cannot watch is checked at every settle): one that stands
// in a solid (teleported, or placed by the scene) is pushed out to the nearest free point, and one
// the scene first puts off the play area is brought to its edge — with one log line, that first
// time — and two that overlap move apart, each by half (one put right onto another steps back the
// way it faces). Last it measures what still overlaps, for maxPenetration().

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/LiveSlots.h"
#include "platform/physics/SolidSet.h"
#include "platform/physics/SpatialGrid.h"

namespace fen {

class CharacterBody;
class Transform;

class CharacterSpace {
public:
    static constexpr float edgeSoftness = 3.0f;

    CharacterSpace(const SolidSet& solids, float cellSize) : solids(solids), grid(cellSize) {}

    static constexpr std::uint32_t noKey = static_cast<std::uint32_t>(-1);

    // Returns the new character's handle; it is settled at the next settle.
    std::uint32_t add(CharacterBody& body);
    void remove(CharacterBody& body);
    // The world goes: every character is let go, as if it had left, and the transforms reporting to
    // the world's `watcher` list stop.
    void releaseAll(const std::vector<std::uint32_t>* watcher);
    std::size_t size() const { return slots.live().size(); }

    glm::vec3 slide(const CharacterBody& body, const glm::vec3& from, const glm::vec3& to) const;
    void settle();

    // The world's watch of the characters' transforms. moved() names one whose placement changed
    // since the last settle (repeats, and handles released since, are allowed); a character whose
    // transform another world reports is checked at every settle instead.
    void moved(std::uint32_t handle) { pending.push_back(handle); }
    void checkEverySettle(std::uint32_t handle);
    bool checkedEverySettle(std::uint32_t handle) const { return slots[handle].polled; }
    // The next key in the chain of watch keys of the character's object (the world's to keep).
    std::uint32_t& nextOnObject(std::uint32_t handle) { return slots[handle].nextOnObject; }
    bool holds(std::uint32_t handle) const { return handle < slots.slotCount() && slots[handle].body; }

    // The deepest overlap of a character with a solid or another character after a settle, since
    // the last reset.
    float maxPenetration() const { return deepest; }
    void resetMaxPenetration() { deepest = 0.0f; }

private:
    struct Entry {
        CharacterBody* body = nullptr;
        Transform* transform = nullptr;
        std::uint32_t version = 0;
        bool placed = false;
        bool polled = false;
        std::uint32_t liveIndex = 0;
        std::uint32_t nextOnObject = noKey;
        CellRange cells;
    };

    CharacterCapsule capsuleAt(const Entry& e, const glm::vec2& at, float y) const;
    glm::vec2 pushOut(std::uint32_t self, glm::vec2 at, float y, bool andCharacters, bool* clear = nullptr) const;
    bool inSolid(const CharacterCapsule& c) const;
    glm::vec2 nearestFree(std::uint32_t self, const glm::vec2& from, float y) const;
    void settleOne(std::uint32_t index);
    void separate(std::uint32_t index);
    void place(std::uint32_t index, const glm::vec2& at);
    float overlapOf(std::uint32_t index) const;
    bool due(std::uint32_t index) const;
    void collectWork();
    void logPlacement(const Entry& e, const glm::vec2& from, const glm::vec2& to) const;
    template <class F>
    void forEachCharacterNear(const Bounds& bounds, std::uint32_t self, F&& visit) const;

    const SolidSet& solids;
    SpatialGrid grid;
    LiveSlots<Entry> slots;
    // Characters reported moved since the last settle, those checked at every settle, and the
    // settle's own list.
    std::vector<std::uint32_t> pending;
    std::vector<std::uint32_t> polled;
    std::vector<std::uint32_t> work;
    mutable std::vector<std::uint32_t> nearby;
    float deepest = 0.0f;
};

}  // namespace fen
