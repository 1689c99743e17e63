#pragma once
// Object is the root of everything a scene or the asset table holds: game objects, components and
// assets. Each one holds a slot in the LifeTable so that a Ref to it reads as null once it is gone,
// which is how scheduled calls, routines and reference fields survive an object destroyed under them.

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/core/LifeTable.h"
#include "platform/core/ObjectBlocks.h"

namespace fen {

class Object {
public:
    Object() : lifeSlot(LifeTable::claim()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { LifeTable::release(lifeSlot); }

    // Objects are made in blocks, in creation order (see ObjectBlocks).
    static void* operator new(std::size_t size) { return ObjectBlocks::allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectBlocks::release(memory, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* memory, std::size_t, std::align_val_t align) { ::operator delete(memory, align); }

    // Matches only while this object lives.
    LifeMark lifeMark() const { return LifeTable::markOf(lifeSlot); }

    // The name shown in messages and read by `.name`.
    virtual std::string displayName() const = 0;

private:
    std::uint32_t lifeSlot;
};

// Thrown when game code follows a reference that is unset or whose object is gone; the engine
// catches it around every call it makes into a component and logs it, as a missing reference.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A non-owning reference that reads as null once its object has been deleted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) life = object->lifeMark();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ptr && LifeTable::alive(life) ? ptr : nullptr; }
    // Whether this names `object`, still alive; cheaper than get() for a non-match.
    bool refersTo(const T* object) const { return ptr == object && object && LifeTable::alive(life); }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* checked() const {
        T* object = get();
        if (!object) throw MissingReference("a reference that is not set (or whose object is gone) was used");
        return object;
    }

    T* ptr = nullptr;
    LifeMark life;
};

}  // namespace fen
