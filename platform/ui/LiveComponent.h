#pragma once
// liveComponent: the object's component of type T when it has one and it is enabled, else nullptr;
// what the drawing, the pointer and the hit map take as there.

#include "platform/core/GameObject.h"

namespace fen {

template <class T>
T* liveComponent(const GameObject& object) {
    T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace fen
