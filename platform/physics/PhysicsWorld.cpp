/*
 * Keeps colliders and characters in step with their transforms and turns overlaps into trigger
 * enter and exit calls. Transforms report changes as keys in one list; a step works out the shapes
 * those keys lead to, settles the characters, gathers the touching pairs and compares them with
 * the previous step's pairs to find whom to tell. Colliders are referred to by slot handle
 * together with a registration number, because slots are reused. Queries start from colliders held
 * by a rigidbody, so two colliders without one meet only when touch() forces them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/CallSafely.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fen {

PhysicsWorld::PhysicsWorld(float cellSize) : grid(cellSize), solidSet(cellSize), characterSpace(solidSet, cellSize) {
    active = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Transforms hold the address of this world's list and colliders point back at the world, so
    // both are let go before the members are destroyed.
    for (std::uint32_t h : slots.live()) {
        Transform& t = slots[h].object->transform();
        if (t.watcher() == &moved) t.watch(nullptr, 0);
        slots[h].collider->world = nullptr;
        slots[h].collider->handle = Collider::noHandle;
    }
    characterSpace.releaseAll(&moved);
    if (active == this) active = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
    // A collider already in a world, this one or another, is left as it is.
    if (collider.world) return;
    std::uint32_t h = slots.claim();
    Entry& e = slots[h];
    e.collider = &collider;
    e.object = &collider.gameObject();
    e.order = ++nextOrder;
    e.shape = collider.worldShape();
    e.placement = collider.gameObject().transform().placementVersion();
    e.cells = grid.rangeOf(e.shape.bounds());
    grid.insert(h, e.cells);
    collider.world = this;
    collider.handle = h;
    watchObject(h);
    // Last, because it decides whether the collider is a solid and needs the shape and trigger
    // flag reached through the filled entry.
    setHolder(h, holderOf(collider));
}

// Solids are the live colliders that are not triggers and that no body holds.
void PhysicsWorld::syncSolid(std::uint32_t handle) {
    const Entry& e = slots[handle];
    if (e.collider && !e.collider->isTrigger && !e.holder)
        solidSet.put(handle, *e.collider, e.shape);
    else
        solidSet.drop(handle);
}

// A key is a slot handle, with the characterKey bit set for a character. The links let one
// transform, which reports a single key, stand for every collider and character watched on its
// object.
std::uint32_t& PhysicsWorld::nextOnObject(std::uint32_t key) {
    return (key & characterKey) != 0 ? characterSpace.nextOnObject(key & ~characterKey) : slots[key].nextOnObject;
}

// The new key goes first in its object's chain, and the transform reports under it.
bool PhysicsWorld::watch(Transform& t, std::uint32_t key) {
    // False means that the transform already reports to another list, and the caller must check it
    // every step instead. With handle 3 watched first and then 5, the transform reports 5, which
    // links to 3, which links to noIndex.
    if (t.watcher() && t.watcher() != &moved) return false;
    nextOnObject(key) = t.watcher() ? t.watchedAs() : noIndex;
    t.watch(&moved, key);
    return true;
}

void PhysicsWorld::unwatch(Transform& t, std::uint32_t key) {
    if (t.watcher() != &moved) return;
    std::uint32_t next = nextOnObject(key);
    // Taking out the reported key makes the transform report the next one, or nothing when the
    // chain ends. Any other key is cut out by relinking the one before it.
    if (t.watchedAs() == key) {
        if (next == noIndex)
            t.watch(nullptr, 0);
        else
            t.watch(&moved, next);
        return;
    }
    for (std::uint32_t k = t.watchedAs(); k != noIndex; k = nextOnObject(k))
        if (nextOnObject(k) == key) {
            nextOnObject(k) = next;
            return;
        }
}

void PhysicsWorld::watchObject(std::uint32_t handle) {
    Entry& e = slots[handle];
    if (watch(e.object->transform(), handle)) return;
    e.unwatched = true;
    unwatched.push_back(handle);
}

void PhysicsWorld::unwatchObject(std::uint32_t handle) {
    Entry& e = slots[handle];
    // An unwatched collider was never put in a chain, so there is no link to undo.
    if (e.unwatched) {
        std::erase(unwatched, handle);
        return;
    }
    unwatch(e.object->transform(), handle);
}

void PhysicsWorld::addCharacter(CharacterBody& body) {
    // Watching the same key again would link it to itself, and a walk along the chain would not
    // end.
    if (body.handle != CharacterBody::noHandle) return;
    std::uint32_t h = characterSpace.add(body);
    if (!watch(body.transform(), h | characterKey)) characterSpace.checkEverySettle(h);
}

void PhysicsWorld::removeCharacter(CharacterBody& body) {
    std::uint32_t h = body.handle;
    if (h == CharacterBody::noHandle) return;
    // The link lives in the character's entry, which the removal below gives back, so the chain is
    // mended first.
    if (!characterSpace.checkedEverySettle(h)) unwatch(body.transform(), h | characterKey);
    characterSpace.remove(body);
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world != this) return;
    std::uint32_t h = collider.handle;
    // Leaving the movers comes first and can list a collider that is not a trigger as a solid, now
    // that it has no holder; the drop after it undoes that. The slot is released last, since the
    // steps before it read the entry's chain link and cells.
    setHolder(h, nullptr);
    solidSet.drop(h);
    unwatchObject(h);
    Entry& e = slots[h];
    grid.remove(h, e.cells);
    slots.release(h);
    collider.world = nullptr;
    collider.handle = Collider::noHandle;
}

// Looks the holder up afresh for each collider at or below the body's object, so one under a
// nearer live body keeps that body.
void PhysicsWorld::bodyChanged(Rigidbody& body) {
    body.gameObject().forEachInHierarchy([this](GameObject& o) {
        for (const auto& c : o.components()) {
            auto* collider = dynamic_cast<Collider*>(c.get());
            if (collider && collider->world == this) rehold(collider->handle, holderOf(*collider));
        }
    });
}

// A collider changing bodies starts over, as if it had just become live: its pairs end without a
// leave, and those that still count enter again.
void PhysicsWorld::rehold(std::uint32_t handle, Rigidbody* holder) {
    if (slots[handle].holder == holder) return;
    // The new number makes isCurrent() fail for contacts and forced touches recorded under the old
    // one.
    slots[handle].order = ++nextOrder;
    setHolder(handle, holder);
}

// Colliders held by a body are the movers: the ones whose surroundings each step queries.
void PhysicsWorld::setHolder(std::uint32_t handle, Rigidbody* holder) {
    Entry& e = slots[handle];
    e.holder = holder;
    syncSolid(handle);
    bool listed = e.moverIndex != noIndex;
    if (holder && !listed) {
        e.moverIndex = static_cast<std::uint32_t>(movers.size());
        movers.push_back(handle);
    } else if (!holder && listed) {
        // The last mover fills the gap: taking 4 out of [4, 9, 2] gives [2, 9]. The index is
        // cleared at the end because, when the handle is itself the last, the line before writes
        // to this same entry.
        std::uint32_t last = movers.back();
        movers[e.moverIndex] = last;
        slots[last].moverIndex = e.moverIndex;
        movers.pop_back();
        e.moverIndex = noIndex;
    }
}

// The nearest live body wins, starting with the collider's own object and going up through the
// parents.
Rigidbody* PhysicsWorld::holderOf(const Collider& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->isLive()) return body;
    return nullptr;
}

void PhysicsWorld::step() {
    refreshShapes();
    characterSpace.settle();
    // Again for the characters the settle moved.
    refreshShapes();
    findContacts();
    diffContacts();
    // The new pairs become the next step's baseline before any handler runs. Exits are delivered
    // before enters.
    contacts.swap(found);
    for (const Contact& c : leaving) deliver(c, false);
    for (const Contact& c : entering) deliver(c, true);
}

// A key may repeat or name a collider gone since (its slot free or reused): every collider visited
// is checked for a real change before its shape is worked out again.
void PhysicsWorld::refreshShapes() {
    // Swapping contents empties the list while its address, which the transforms hold, stays the
    // same.
    visiting.swap(moved);
    for (std::uint32_t key : visiting) refreshObject(key);
    visiting.clear();
    for (std::uint32_t h : unwatched)
        if (hasMoved(slots[h])) reshape(h);
}

// A stale key may lead into another object's chain: what it meets is checked all the same.
void PhysicsWorld::refreshObject(std::uint32_t first) {
    for (std::uint32_t key = first; key != noIndex;) {
        if ((key & characterKey) != 0) {
            std::uint32_t h = key & ~characterKey;
            if (!characterSpace.holds(h)) return;
            // Only noted here; the settle compares placement versions itself, so a repeated or
            // needless report does no harm.
            characterSpace.moved(h);
        } else {
            if (key >= slots.slotCount()) return;
            if (slots[key].collider && hasMoved(slots[key])) reshape(key);
        }
        key = nextOnObject(key);
    }
}

// The flag covers edits of size or offset, which leave the transform's version unchanged.
inline bool PhysicsWorld::hasMoved(const Entry& e) {
    return e.edited || e.object->transform().placementVersion() != e.placement;
}

void PhysicsWorld::reshape(std::uint32_t handle) {
    Entry& e = slots[handle];
    e.shape = e.collider->worldShape();
    e.placement = e.object->transform().placementVersion();
    e.edited = false;
    // The shape has changed even when its cells have not, so a solid is updated before the early
    // return.
    if (solidSet.holds(handle)) solidSet.put(handle, *e.collider, e.shape);
    CellRange cells = grid.rangeOf(e.shape.bounds());
    if (cells == e.cells) return;
    grid.move(handle, e.cells, cells);
    e.cells = cells;
}

void PhysicsWorld::findContacts() {
    found.clear();
    for (std::uint32_t m : movers) queryAround(m);
    addForcedContacts();
    // A forced pair may also overlap for real; sorting brings equal contacts together so that one
    // remains, and diffContacts() relies on the order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void PhysicsWorld::queryAround(std::uint32_t mover) {
    Entry& me = slots[mover];
    // A collider spanning several cells can turn up more than once in a query. The fresh stamp
    // marks those already seen, without a pass to clear the marks.
    std::uint64_t stamp = ++queryStamp;
    grid.query(me.cells, [&](std::uint32_t h) {
        Entry& other = slots[h];
        if (other.seen == stamp || h == mover) return;
        other.seen = stamp;
        // Two movers meet once: from the one that registered first.
        if (other.holder && (other.holder == me.holder || other.order < me.order)) return;
        if (!me.collider->isTrigger && !other.collider->isTrigger) return;
        if (me.shape.overlaps(other.shape)) found.push_back(contactOf(mover, h));
    });
}

void PhysicsWorld::addForcedContacts() {
    // A forced touch ends by itself once either collider has left or changed bodies; the rest
    // count as contacts whether or not the shapes overlap.
    std::erase_if(forced, [this](const Forced& f) {
        return !isCurrent(f.toucher, f.toucherOrder) || !isCurrent(f.trigger, f.triggerOrder);
    });
    for (const Forced& f : forced) found.push_back(contactOf(f.toucher, f.trigger));
}

// Both lists are sorted; pairs whose collider stopped being live leave silently.
void PhysicsWorld::diffContacts() {
    leaving.clear();
    entering.clear();
    auto before = contacts.begin();
    auto now = found.begin();
    // Walks both lists together: with A and B before and B and C now, A leaves, C enters and B, in
    // both, is passed over.
    while (before != contacts.end() || now != found.end()) {
        if (now == found.end() || (before != contacts.end() && *before < *now)) {
            if (isCurrent(*before)) leaving.push_back(*before);
            ++before;
        } else if (before == contacts.end() || *now < *before) {
            entering.push_back(*now++);
        } else {
            ++before;
            ++now;
        }
    }
}

void PhysicsWorld::deliver(const Contact& contact, bool enter) {
    // An earlier handler in this step may have taken a collider out.
    if (!isCurrent(contact)) return;
    for (const Target& t : targetsOf(slots[contact.firstHandle], slots[contact.secondHandle])) {
        if (!t.object->activeInHierarchy()) continue;
        // The component list is copied first, so a handler that adds a component does not disturb
        // the loop.
        std::vector<Component*> parts;
        for (const auto& c : t.object->components()) parts.push_back(c.get());
        Collider& other = *t.other;
        for (Component* c : parts) {
            if (enter)
                callSafely(*c, "onTriggerEnter", [c, &other] { c->onTriggerEnter(other); });
            else
                callSafely(*c, "onTriggerExit", [c, &other] { c->onTriggerExit(other); });
        }
    }
}

// Each collider's object and its body's object hear about the opposite collider. When the body
// sits on the collider's own object, the two candidates are the same object and it is told once.
std::vector<PhysicsWorld::Target> PhysicsWorld::targetsOf(const Entry& a, const Entry& b) const {
    auto holderObject = [](const Entry& e) { return e.holder ? &e.holder->gameObject() : nullptr; };
    const Target candidates[] = {{&a.collider->gameObject(), b.collider},
                                 {holderObject(a), b.collider},
                                 {&b.collider->gameObject(), a.collider},
                                 {holderObject(b), a.collider}};
    std::vector<Target> targets;
    for (const Target& t : candidates) {
        bool repeated =
            std::any_of(targets.begin(), targets.end(), [&](const Target& s) { return s.object == t.object; });
        if (t.object && !repeated) targets.push_back(t);
    }
    return targets;
}

// A slot that was freed and claimed again has a new number, so a contact noted for its former
// collider no longer matches.
bool PhysicsWorld::isCurrent(std::uint32_t handle, std::uint64_t order) const {
    return handle < slots.slotCount() && slots[handle].collider && slots[handle].order == order;
}

bool PhysicsWorld::isCurrent(const Contact& contact) const {
    return isCurrent(contact.firstHandle, contact.firstOrder) && isCurrent(contact.secondHandle, contact.secondOrder);
}

PhysicsWorld::Contact PhysicsWorld::contactOf(std::uint32_t a, std::uint32_t b) const {
    // The earlier registered collider goes first, so a pair has one form whichever side found it:
    // numbers 9 and 2 become 2 and 9.
    if (slots[b].order < slots[a].order) std::swap(a, b);
    return {slots[a].order, slots[b].order, a, b};
}

Collider* PhysicsWorld::firstLiveCollider(GameObject& object, bool triggerOnly) const {
    Collider* first = nullptr;
    object.forEachInHierarchy([&](GameObject& o) {
        for (const auto& c : o.components()) {
            // This return only leaves the visit of one object; the walk goes on, and the later
            // visits do nothing.
            if (first) return;
            auto* collider = dynamic_cast<Collider*>(c.get());
            if (collider && collider->world == this && (!triggerOnly || collider->isTrigger)) first = collider;
        }
    });
    return first;
}

std::optional<CastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                                float distance) {
    float length = glm::length(direction);
    // Negated comparisons turn away NaN as well as a zero direction or a negative distance.
    if (!(length > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    // Brings in moves made since the last step, so that the cast meets the solids where they are
    // now.
    refreshShapes();
    return solidSet.sphereCast(origin, direction / length, std::max(radius, 0.0f), distance);
}

// Records a contact between the first live collider of `a` and the first live trigger of `b`, to
// be counted from the next step until untouch() or until either stops being current. A repeated
// call adds nothing; false means there was no such pair.
bool PhysicsWorld::touch(GameObject& a, GameObject& b) {
    Collider* toucher = firstLiveCollider(a, false);
    Collider* trigger = firstLiveCollider(b, true);
    if (!toucher || !trigger || toucher == trigger) return false;
    Forced f{toucher->handle, slots[toucher->handle].order, trigger->handle, slots[trigger->handle].order};
    bool known = std::any_of(forced.begin(), forced.end(), [&](const Forced& g) {
        return g.toucherOrder == f.toucherOrder && g.triggerOrder == f.triggerOrder;
    });
    if (!known) forced.push_back(f);
    return true;
}

// The exit follows at the next step, unless the two shapes really overlap by then. True says that
// both colliders were found, not that a touch had been recorded.
bool PhysicsWorld::untouch(GameObject& a, GameObject& b) {
    Collider* toucher = firstLiveCollider(a, false);
    Collider* trigger = firstLiveCollider(b, true);
    if (!toucher || !trigger || toucher == trigger) return false;
    std::erase_if(forced,
                  [&](const Forced& f) { return f.toucher == toucher->handle && f.trigger == trigger->handle; });
    return true;
}

}  // namespace fen
