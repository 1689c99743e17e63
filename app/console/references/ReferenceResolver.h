#pragma once
// ReferenceResolver: follows a reference through the loaded scene when its line runs.
//
// A Type head is the first component of that type in hierarchy order, active or not; a class-wide
// field of a type with no instance in the scene is still read (`OnScreenJoystick.IsDis`). A field of
// a component is, in this order: a field the console gives an engine type (a Renderer's material
// by name, an Animator's parameters), a declared field, the component's own virtual fields
// (enabled, gameObject), then its object's virtual fields. A component stands for its object
// wherever an object is needed (/Child, :Type, object fields).
// Names nothing now (a missing object, a null reference): NotFound. Cannot mean anything (an unknown
// type, a field of a number): ScriptError.

#include <string>

#include "app/console/references/Reference.h"
#include "app/console/values/Place.h"

namespace fen {

class Component;
class GameObject;
class ScriptContext;

class ReferenceResolver {
public:
    static Place resolve(const Reference& reference, ScriptContext& context);

    // The object a resolved value names (a component's object); throws naming `text` otherwise.
    static GameObject& objectOf(const Value& value, const std::string& text);
    // The component a resolved value names; throws naming `text` otherwise.
    static Component& componentOf(const Value& value, const std::string& text);
};

}  // namespace fen
