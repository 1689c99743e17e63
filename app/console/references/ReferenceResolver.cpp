/*
 * Walks a parsed reference through the live scene. The head finds a first object or recalls a
 * variable, then each step takes the Place before it and makes the next; the last one is the
 * result. A Place holds the value and, where they are known, a function that writes to it and its
 * declared type. An object or component that is not there raises NotFound, while an unknown name
 * or a wrong kind of value raises ScriptError. Nothing is kept between calls, so the same
 * reference follows changes in the scene.
 */
#include "app/console/references/ReferenceResolver.h"

#include "app/console/context/ScriptContext.h"
#include "app/console/references/VirtualFields.h"
#include "app/console/script/ScriptError.h"
#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"

namespace fen {

namespace {

using HeadKind = ReferenceHead::Kind;
using StepKind = ReferenceStep::Kind;

// An unknown type is a mistake in the script and raises ScriptError; a known type that the scene
// lacks is left to the callers, which raise NotFound.
const ComponentType& typeNamed(const std::string& name) {
    const ComponentType* type = ComponentRegistry::find(name);
    if (!type) throw ScriptError("unknown component type " + name);
    return *type;
}

// Searches root by root in scene order and returns the first match or null. The test of found
// inside the callback matters too: without it a later match under the same root would replace the
// first.
template <class Match>
GameObject* firstInHierarchy(const Scene& scene, Match&& match) {
    GameObject* found = nullptr;
    for (std::size_t i = 0; i < scene.rootCount() && !found; ++i)
        scene.root(i)->forEachInHierarchy([&](GameObject& o) {
            if (!found && match(o)) found = &o;
        });
    return found;
}

Component* componentOn(const GameObject& object, const ComponentType& type) { return type.findOn(object); }

// An object reached by a head, child or component step has no writer and no type, so it can be
// read but not replaced.
Place of(Object* object) { return Place{Value(object), {}, {}}; }

// Nothing is rounded: a float is refused, whatever its value. what names the number in the
// message.
std::int64_t integerOf(const Expression& expression, ScriptContext& context, const char* what) {
    Value v = expression.evaluate(context);
    if (!v.isInt()) throw ScriptError(std::string(what) + " must be an integer, not " + v.kindName());
    return v.asInt();
}

// Looks at the first step alone, because that is the field read straight from the type.
bool readsStaticField(const ComponentType& type, const std::vector<ReferenceStep>& steps) {
    if (steps.empty() || steps.front().kind != StepKind::Field) return false;
    const FieldInfo* field = type.findField(steps.front().name);
    return field && field->isStatic;
}

Place typeHead(const Reference& reference, ScriptContext& context) {
    // A lone word that names no type was most likely meant as a string.
    if (reference.steps.empty() && !ComponentRegistry::find(reference.head.type))
        throw ScriptError("unknown component type " + reference.head.type + " (a string is written in quotes: \"" +
                          reference.head.type + "\")");
    const ComponentType& type = typeNamed(reference.head.type);
    if (Component* found = context.scene().findComponent(type, true)) return of(found);
    // A class-wide field needs no instance.
    if (readsStaticField(type, reference.steps)) return of(&context.standIn(type));
    throw NotFound("no " + type.name + " in the scene");
}

// With equal names the first in hierarchy order wins. Unlike tag(), this search does not ask
// whether the object is active.
GameObject& objectNamed(ScriptContext& context, const std::string& name) {
    GameObject* object = firstInHierarchy(context.scene(), [&](GameObject& o) { return o.name == name; });
    if (!object) throw NotFound("no object named \"" + name + "\" in the scene");
    return *object;
}

Place taggedHead(const ReferenceHead& head, ScriptContext& context) {
    Value tag = head.tag->evaluate(context);
    if (!tag.isString()) throw ScriptError(std::string("tag() takes a string, not ") + tag.kindName());
    std::int64_t wanted = head.tagIndex ? integerOf(*head.tagIndex, context, "the tag's index") : 0;
    std::int64_t seen = 0;
    // seen counts the active objects with the tag, and the && keeps others out of the count. For
    // index 1, the first compares 0 with 1 and fails, and the second compares 1 with 1 and is
    // taken. If none fits, also for a negative index, seen ends as the total that the message
    // gives.
    GameObject* found = firstInHierarchy(context.scene(), [&](GameObject& o) {
        return o.activeInHierarchy() && o.tag == tag.asString() && seen++ == wanted;
    });
    if (!found)
        throw NotFound("there are " + std::to_string(seen) + " objects tagged \"" + tag.asString() +
                       "\" active in the hierarchy, so none with index " + std::to_string(wanted));
    return of(found);
}

Place head(const Reference& reference, ScriptContext& context) {
    const ReferenceHead& h = reference.head;
    switch (h.kind) {
        case HeadKind::Type: return typeHead(reference, context);
        case HeadKind::TypeAtName: {
            const ComponentType& type = typeNamed(h.type);
            // Only the first object of that name is asked for the component.
            GameObject& object = objectNamed(context, h.name);
            Component* found = componentOn(object, type);
            if (!found) throw NotFound(object.path() + " has no " + type.name);
            return of(found);
        }
        case HeadKind::Named: return of(&objectNamed(context, h.name));
        case HeadKind::Root: {
            GameObject* root = context.scene().findRoot(h.name);
            if (!root) throw NotFound("no root object named \"" + h.name + "\"");
            return of(root);
        }
        case HeadKind::RootIndex: {
            Scene& scene = context.scene();
            // A negative index would become a huge number in the cast, so it is turned into null
            // first and meets the same error as an index past the end.
            GameObject* root = h.index >= 0 ? scene.root(static_cast<std::size_t>(h.index)) : nullptr;
            if (!root) throw NotFound("the scene has " + std::to_string(scene.rootCount()) + " root objects");
            return of(root);
        }
        case HeadKind::Tag: return taggedHead(h, context);
        // The variable itself gets no writer, but a step after it can add one: $a.speed can be
        // assigned to if $a holds a component that declares speed.
        case HeadKind::Variable: return Place{context.recall(h.name), {}, {}};
    }
    throw ScriptError("bad reference");
}

// The value is read now, but a write may come later. The writer therefore holds a Ref, which tells
// whether the component still exists, and its own copy of the text. The field is held by reference
// and must outlive the place. A FieldError is passed on as a ScriptError that names the reference.
Place declaredField(Component& component, const FieldInfo& field, const std::string& text) {
    Place place{field.get(component), {}, field.type};
    place.assign = [target = Ref<Component>(&component), &field, text](const Value& v) {
        if (!target) throw ScriptError(text + ": the component has been destroyed");
        try {
            field.set(*target, v);
        } catch (const FieldError& e) {
            throw ScriptError(text + ": " + e.what());
        }
    };
    return place;
}

// The order decides what a name means: ofEngineType first, then the declared fields of the type,
// then ofComponent, and the object's fields last. A declared field thus hides a later one with the
// same name.
Place componentField(Component& component, const std::string& name, const std::string& text) {
    if (auto place = VirtualFields::ofEngineType(component, name)) return *place;
    const ComponentType* type = component.componentType();
    if (const FieldInfo* field = type ? type->findField(name) : nullptr) return declaredField(component, *field, text);
    if (auto place = VirtualFields::ofComponent(component, name)) return *place;
    if (auto place = VirtualFields::ofObject(component.gameObject(), name)) return *place;
    throw ScriptError(component.typeName() + " has no field " + name);
}

// Sorts by what the value is: an array has only length, an object is tried as component, game
// object and asset in turn, and other values have no fields. before is the reference up to this
// step, for the messages.
Place field(const Place& current, const ReferenceStep& step, const std::string& before) {
    if (current.value.isArray()) {
        if (step.name == "length")
            return Place{Value(static_cast<std::int64_t>(current.value.asArray().size())), {}, {}};
        throw ScriptError(before + " is an array; it has only .length and [N]");
    }
    // Null passes this test so that it gets its own error below, NotFound, as a reference that
    // leads nowhere.
    if (!current.value.isObject() && !current.value.isNull())
        throw ScriptError(before + " is " + current.value.kindName() + ", which has no field " + step.name);
    Object* object = current.value.asObject();
    if (!object) throw NotFound(before + " is null");
    std::string text = before + step.text;
    if (auto* component = dynamic_cast<Component*>(object)) return componentField(*component, step.name, text);
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (auto place = VirtualFields::ofObject(*gameObject, step.name)) return *place;
        throw ScriptError(before + " is an object; it has no field " + step.name + " (a component's field is :Type." +
                          step.name + ")");
    }
    if (auto* asset = dynamic_cast<Asset*>(object))
        if (auto place = VirtualFields::ofAsset(*asset, step.name)) return *place;
    throw ScriptError(before + " has no field " + step.name);
}

// The index may be any expression that gives an integer from 0 to length - 1: with three items, 2
// is the last and 3 is refused.
Place element(const Place& current, const ReferenceStep& step, const std::string& before, ScriptContext& context) {
    if (!current.value.isArray()) throw ScriptError(before + " is " + current.value.kindName() + ", not an array");
    const Value::Array& items = current.value.asArray();
    std::int64_t i = integerOf(*step.element, context, "an array index");
    if (i < 0 || i >= static_cast<std::int64_t>(items.size()))
        throw ScriptError("index " + std::to_string(i) + " is outside " + before + " (length " +
                          std::to_string(items.size()) + ")");
    auto index = static_cast<std::size_t>(i);
    Place place{items[index], {}, {}};
    if (current.type && current.type->element) place.type = *current.type->element;
    // An item is written by way of its whole array. The writer changes a copy of the items as they
    // were when the place was resolved and hands it to the writer of the array: with [4, 5, 6] and
    // index 1, writing 9 sends back [4, 9, 6]. In nested arrays each level calls the one outside
    // it. If the array has no writer, as in $a[1], neither has the item.
    if (current.assign)
        place.assign = [write = current.assign, items, index](const Value& v) {
            Value::Array changed = items;
            changed[index] = v;
            write(Value(std::move(changed)));
        };
    return place;
}

// Child and component steps go through objectOf, so they also work from a component: Bear/Nose
// looks for Nose under the object that has the Bear.
Place step(const Place& current, const ReferenceStep& s, const std::string& before, ScriptContext& context) {
    switch (s.kind) {
        case StepKind::Field: return field(current, s, before);
        case StepKind::Element: return element(current, s, before, context);
        case StepKind::Child: {
            GameObject& object = ReferenceResolver::objectOf(current.value, before);
            GameObject* child = object.findChild(s.name);
            if (!child) throw NotFound(object.path() + " has no child named \"" + s.name + "\"");
            return of(child);
        }
        case StepKind::ChildIndex: {
            GameObject& object = ReferenceResolver::objectOf(current.value, before);
            GameObject* child = s.index >= 0 ? object.child(static_cast<std::size_t>(s.index)) : nullptr;
            if (!child)
                throw NotFound(object.path() + " has " + std::to_string(object.childCount()) + " children, so no #" +
                               std::to_string(s.index));
            return of(child);
        }
        case StepKind::Component: {
            const ComponentType& type = typeNamed(s.name);
            GameObject& object = ReferenceResolver::objectOf(current.value, before);
            Component* found = componentOn(object, type);
            if (!found) throw NotFound(object.path() + " has no " + type.name);
            return of(found);
        }
    }
    throw ScriptError("bad reference");
}

}  // namespace

// Each step is given the text before it, so a message can name the part that failed: in
// Bear.items[2], the index step gets Bear.items.
Place ReferenceResolver::resolve(const Reference& reference, ScriptContext& context) {
    Place current = head(reference, context);
    for (std::size_t i = 0; i < reference.steps.size(); ++i)
        current = step(current, reference.steps[i], reference.textUpTo(i), context);
    return current;
}

// A game object stands for itself and a component for its owner; an asset belongs to no object and
// is refused. Null is reported as NotFound, like a missing object.
GameObject& ReferenceResolver::objectOf(const Value& value, const std::string& text) {
    if (!value.isObject() && !value.isNull()) throw ScriptError(text + " is " + value.kindName() + ", not an object");
    Object* object = value.asObject();
    if (!object) throw NotFound(text + " is null");
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) return *gameObject;
    if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
    throw ScriptError(text + " is the asset " + object->displayName() + ", not an object");
}

// Stricter than objectOf: a game object is not searched for a component, and the message points to
// :Type, which picks one.
Component& ReferenceResolver::componentOf(const Value& value, const std::string& text) {
    if (!value.isObject() && !value.isNull()) throw ScriptError(text + " is " + value.kindName() + ", not a component");
    Object* object = value.asObject();
    if (!object) throw NotFound(text + " is null");
    if (auto* component = dynamic_cast<Component*>(object)) return *component;
    throw ScriptError(text + " is " + object->displayName() + ", not a component (name one with :Type)");
}

}  // namespace fen
