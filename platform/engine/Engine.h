#pragma once
// The engine functions game code calls: scene loads, instantiation, destruction, finding components.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"

namespace fen {

inline void loadScene(int buildIndex) { Runtime::current().loadScene(buildIndex); }
inline void loadScene(std::string_view name) { Runtime::current().loadScene(name); }

// The loaded scene's build index and name.
inline int activeSceneIndex() { return Runtime::current().activeScene()->buildIndex(); }
inline const std::string& activeSceneName() { return Runtime::current().activeScene()->name(); }

inline GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr) {
    return Runtime::current().instantiate(original, parent);
}

// Destroys an object or a component at the end of the frame, or after `delay` seconds of scaled time.
inline void destroy(Object& target, float delay = 0.0f) { Runtime::current().destroy(target, delay); }

// The first live component of type T in the loaded scene, in hierarchy order.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    Scene* scene = Runtime::current().activeScene();
    return scene ? scene->findObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace fen
