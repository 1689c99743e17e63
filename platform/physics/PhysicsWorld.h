#pragma once
// PhysicsWorld: trigger detection for the live colliders. Each step (the frame's physics step, before
// the updates) it compares this frame's trigger overlaps with the last frame's and sends the
// leaves, then the enters, each in the order the pairs' colliders registered. Nothing is moved.
//
// Pairs: one collider is a trigger and at least one of the two is held by a live Rigidbody (on its
// object or the nearest ancestor that has one); two colliders of the same body never pair.
// Events: onTriggerEnter / onTriggerExit go to every component (enabled or not) of both colliders'
// objects and of the objects holding their bodies, each object once per pair, skipping objects
// that are not active in the hierarchy; each side is given the other side's collider.
// A collider that stops being live (disabled, deactivated, destroyed) drops out of its pairs without
// a leave event; when it is live again and still overlapping, it enters again. A collider whose
// holding body changes (a body added, enabled or disabled above it) starts over the same way.
// Holders are looked up when a collider or a body becomes live or stops being live; a live collider
// moved under another body (setParent) keeps its old holder until then.
//
// Broad phase: a uniform grid over (x, z). Every live collider is binned by its bounds and re-binned
// only when its shape changed cells. A collider's transform reports each change of its placement
// to the world's moved list (its own size or offset changing does the same), and each step works
// shapes out again only for the colliders on that list, and tells the character space which of its
// characters moved: still ones cost nothing at all. The step
// then queries the grid only around the colliders held by bodies.
//
// Forced contacts (the console's touch / untouch): touch(a, b) makes A's collider (its own, or else
// the first live one among its descendants) count as overlapping B's trigger (its own or the first
// live trigger among its descendants) from the next step on, wherever they are, until untouch(a, b)
// or until either collider stops being live. untouch only lifts the force: a pair that really
// overlaps stays inside.
//
// Solids: every live collider that is not a trigger and that no body holds (trees, rocks, the den)
// stands still and blocks the characters (CharacterBody); the characters' rules are CharacterSpace's.
// The step first settles the characters moved since the last settle (a teleport is pushed out before
// any trigger sees it); settle() runs again after the frame's updates, when everything has moved.
//
// The current world is the most recently created one still alive; colliders join it when they
// become live, so create it before the first scene is loaded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/CharacterSpace.h"
#include "platform/physics/LiveSlots.h"
#include "platform/physics/SolidSet.h"
#include "platform/physics/SpatialGrid.h"
#include "platform/physics/WorldShape.h"

namespace fen {

class CharacterBody;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

class PhysicsWorld {
public:
    static constexpr float defaultCellSize = 4.0f;

    explicit PhysicsWorld(float cellSize = defaultCellSize);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    static PhysicsWorld* current() { return active; }

    void step();
    // After the frame's updates: characters moved by anything but their own slide are pushed out.
    void settle() {
        refreshShapes();
        characterSpace.settle();
    }

    // False when A has no live collider, B no live trigger, or both name the same collider.
    bool touch(GameObject& a, GameObject& b);
    bool untouch(GameObject& a, GameObject& b);

    std::size_t colliderCount() const { return slots.live().size(); }
    // Pairs inside as of the last step.
    std::size_t contactCount() const { return contacts.size(); }

    // Calls visit(shape, collider) for every solid collider as it stands now, in world space (what a
    // navigation mesh is built from).
    template <class F>
    void forEachStaticSolid(F&& visit) {
        refreshShapes();
        solidSet.forEach(visit);
    }
    std::size_t staticSolidCount() const { return solidSet.size(); }
    // Changes whenever a solid came, went, moved or changed (as of the last step or enumeration).
    std::uint64_t staticSolidChanges() const { return solidSet.changes(); }

    // The first solid a sphere of `radius` (0: a ray) meets moving from `origin` along `direction`
    // (any length but 0) for at most `distance`; solids that already hold the origin do not count.
    std::optional<CastHit> sphereCast(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                      float distance);
    std::optional<CastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float distance) {
        return sphereCast(origin, direction, 0.0f, distance);
    }

    CharacterSpace& characters() { return characterSpace; }
    // The deepest overlap, in metres, of a character with a solid or another character after any
    // settle since the last reset (a scene load).
    float maxPenetration() const { return characterSpace.maxPenetration(); }
    void resetMaxPenetration() { characterSpace.resetMaxPenetration(); }

private:
    friend class CharacterBody;
    friend class Collider;
    friend class Rigidbody;

    static constexpr std::uint32_t noIndex = static_cast<std::uint32_t>(-1);
    // A key on the moved list names a collider, or with this bit a character of the character space.
    static constexpr std::uint32_t characterKey = 0x80000000u;

    // The fields the step reads for every collider come first, within one cache line.
    struct alignas(64) Entry {
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        // The transform's placement version the shape was worked out at, and whether the
        // collider's own size or offset changed since.
        std::uint32_t placement = 0;
        bool edited = false;
        WorldShape shape;
        Rigidbody* holder = nullptr;
        // Registration order: unique for every time a collider becomes live.
        std::uint64_t order = 0;
        std::uint64_t seen = 0;
        CellRange cells;
        std::uint32_t liveIndex = noIndex;
        std::uint32_t moverIndex = noIndex;
        // The next key of the same object; the object's transform holds the first one.
        std::uint32_t nextOnObject = noIndex;
        // The object's transform already reports to another world: this one checks it every step.
        bool unwatched = false;
    };
    struct Contact {
        std::uint64_t firstOrder;
        std::uint64_t secondOrder;
        std::uint32_t firstHandle;
        std::uint32_t secondHandle;
        auto operator<=>(const Contact& other) const {
            return firstOrder != other.firstOrder ? firstOrder <=> other.firstOrder : secondOrder <=> other.secondOrder;
        }
        bool operator==(const Contact& other) const {
            return firstOrder == other.firstOrder && secondOrder == other.secondOrder;
        }
    };
    struct Forced {
        std::uint32_t toucher;
        std::uint64_t toucherOrder;
        std::uint32_t trigger;
        std::uint64_t triggerOrder;
    };
    struct Target {
        GameObject* object;
        Collider* other;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void shapeEdited(std::uint32_t handle) {
        slots[handle].edited = true;
        moved.push_back(handle);
    }
    void bodyChanged(Rigidbody& body);

    void rehold(std::uint32_t handle, Rigidbody* holder);
    void setHolder(std::uint32_t handle, Rigidbody* holder);
    void syncSolid(std::uint32_t handle);
    void watchObject(std::uint32_t handle);
    void unwatchObject(std::uint32_t handle);
    void addCharacter(CharacterBody& body);
    void removeCharacter(CharacterBody& body);
    // Files `key` first in the chain of keys the transform reports under; false when the transform
    // already reports to another world.
    bool watch(Transform& t, std::uint32_t key);
    void unwatch(Transform& t, std::uint32_t key);
    std::uint32_t& nextOnObject(std::uint32_t key);
    void refreshShapes();
    void refreshObject(std::uint32_t first);
    static bool hasMoved(const Entry& entry);
    void reshape(std::uint32_t handle);
    void findContacts();
    void queryAround(std::uint32_t mover);
    void addForcedContacts();
    void diffContacts();
    void deliver(const Contact& contact, bool enter);
    std::vector<Target> targetsOf(const Entry& a, const Entry& b) const;

    bool isCurrent(std::uint32_t handle, std::uint64_t order) const;
    bool isCurrent(const Contact& contact) const;
    Contact contactOf(std::uint32_t a, std::uint32_t b) const;
    Collider* firstLiveCollider(GameObject& object, bool triggerOnly) const;
    static Rigidbody* holderOf(const Collider& collider);

    static inline PhysicsWorld* active = nullptr;

    SpatialGrid grid;
    SolidSet solidSet;
    CharacterSpace characterSpace;
    LiveSlots<Entry> slots;
    std::vector<std::uint32_t> movers;
    // Keys (first colliders of objects, or edited colliders) reported since the last step, and the
    // step's copy of them; colliders on objects another world watches.
    std::vector<std::uint32_t> moved;
    std::vector<std::uint32_t> visiting;
    std::vector<std::uint32_t> unwatched;
    std::vector<Forced> forced;
    std::uint64_t nextOrder = 0;
    std::uint64_t queryStamp = 0;
    // Sorted pairs inside as of the last step, and this step's working lists.
    std::vector<Contact> contacts;
    std::vector<Contact> found;
    std::vector<Contact> leaving;
    std::vector<Contact> entering;
};

}  // namespace fen
