#pragma once
// CallBinding: a call of a named operation of a component on an object, with an optional argument,
// as scene files wire buttons and event triggers: (object, component type, operation, argument).

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace fen {

class GameObject;

struct CallBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Value argument;

    // Runs the call; a target, component or operation that is gone writes an error line instead.
    void invoke() const;
};

}  // namespace fen
