/*
 * Answers a field name on an object, component or asset with a Place holding the value as it is at
 * lookup. Where the field can be written, the Place also carries an assign function that checks
 * the kind of the new value and then stores it. A name that isn't known gives nullopt instead of
 * an error, so a caller can go on to another source of fields. The assign functions may run after
 * their target is gone, so they keep a Ref and test it before writing.
 */
#include "app/console/references/VirtualFields.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/console/script/ScriptError.h"
#include "platform/anim/Animator.h"
#include "platform/core/Asset.h"
#include "platform/core/AssetTable.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Renderer.h"

namespace fen {

namespace {

// Being noreturn lets asVector end on this call without a return after it.
[[noreturn]] void wrongKind(std::string_view field, const char* wanted, const Value& given) {
    throw ScriptError(std::string(field) + " takes " + wanted + ", not " + given.kindName());
}

bool asBool(std::string_view field, const Value& v) {
    if (!v.isBool()) wrongKind(field, "true or false", v);
    return v.asBool();
}

std::string asString(std::string_view field, const Value& v) {
    if (!v.isString()) wrongKind(field, "a string", v);
    return v.asString();
}

// A two-part vector is accepted with z set to 0, so assigning (1, 2) to position stores (1, 2, 0)
// and does not keep the old z.
glm::vec3 asVector(std::string_view field, const Value& v) {
    if (v.isVec3()) return v.asVec3();
    if (v.isVec2()) return glm::vec3(v.asVec2(), 0.0f);
    wrongKind(field, "a vector", v);
}

// Both ends are allowed: 0 and 31 pass, 32 and -1 throw. The range is checked before the cast, so
// a large 64-bit value is refused rather than cut down to an int.
int asLayer(std::string_view field, const Value& v) {
    if (!v.isInt()) wrongKind(field, "an int", v);
    if (v.asInt() < 0 || v.asInt() > 31) throw ScriptError("a layer is 0 to 31, not " + std::to_string(v.asInt()));
    return static_cast<int>(v.asInt());
}

// A place on an object that stays safe if the object goes before the place is written.
Place on(GameObject& object, Value value, std::function<void(GameObject&, const Value&)> write = {}) {
    Place place{std::move(value), {}, {}};
    // Without a write function assign stays empty, which is how the read-only fields below are
    // made.
    if (write)
        place.assign = [target = Ref<GameObject>(&object), write = std::move(write)](const Value& v) {
            if (!target) throw ScriptError("the object has been destroyed");
            write(*target, v);
        };
    return place;
}

// The field name is copied into the closure because the string_view may point at text that is gone
// by the time the place is written.
Place vectorPlace(GameObject& object, std::string_view field, glm::vec3 value,
                  std::function<void(Transform&, glm::vec3)> write) {
    return on(object, Value(value),
              [name = std::string(field), write = std::move(write)](GameObject& o, const Value& v) {
                  write(o.transform(), asVector(name, v));
              });
}

}  // namespace

std::optional<Place> VirtualFields::ofObject(GameObject& object, std::string_view field) {
    Transform& t = object.transform();
    if (field == "name")
        return on(object, Value(object.name), [](GameObject& o, const Value& v) { o.name = asString("name", v); });
    if (field == "tag")
        return on(object, Value(object.tag), [](GameObject& o, const Value& v) { o.tag = asString("tag", v); });
    if (field == "layer")
        return on(object, Value(object.layer), [](GameObject& o, const Value& v) { o.layer = asLayer("layer", v); });
    if (field == "activeSelf")
        return on(object, Value(object.activeSelf()),
                  [](GameObject& o, const Value& v) { o.setActive(asBool("activeSelf", v)); });
    // This field and the three after it pass no write function, so they can only be read.
    if (field == "activeInHierarchy") return on(object, Value(object.activeInHierarchy()));
    if (field == "childCount") return on(object, Value(static_cast<std::int64_t>(object.childCount())));
    if (field == "parent") return on(object, Value(static_cast<Object*>(object.parent())));
    if (field == "forward") return on(object, Value(t.forward()));
    if (field == "position")
        return vectorPlace(object, field, t.position(), [](Transform& x, glm::vec3 v) { x.setPosition(v); });
    if (field == "localPosition")
        return vectorPlace(object, field, t.localPosition(), [](Transform& x, glm::vec3 v) { x.setLocalPosition(v); });
    if (field == "localScale")
        return vectorPlace(object, field, t.localScale(), [](Transform& x, glm::vec3 v) { x.setLocalScale(v); });
    if (field == "eulerAngles")
        return vectorPlace(object, field, t.eulerAngles(), [](Transform& x, glm::vec3 v) { x.setEulerAngles(v); });
    if (field == "localEulerAngles")
        return vectorPlace(object, field, t.localEulerAngles(),
                           [](Transform& x, glm::vec3 v) { x.setLocalEulerAngles(v); });
    return std::nullopt;
}

// gameObject gets no assign function, while enabled can be written.
std::optional<Place> VirtualFields::ofComponent(Component& component, std::string_view field) {
    if (field == "gameObject") return Place{Value(static_cast<Object*>(&component.gameObject())), {}, {}};
    if (field != "enabled") return std::nullopt;
    Place place{Value(component.enabled()), {}, {}};
    place.assign = [target = Ref<Component>(&component)](const Value& v) {
        if (!target) throw ScriptError("the component has been destroyed");
        target->setEnabled(asBool("enabled", v));
    };
    return place;
}

// The cast tests the component's real type, so the same field name can mean something on a
// Renderer or an Animator and nothing elsewhere.
std::optional<Place> VirtualFields::ofEngineType(Component& component, std::string_view field) {
    if (auto* renderer = dynamic_cast<Renderer*>(&component); renderer && field == "material") {
        // The value is the material's name, or an empty Value when the renderer has none.
        Place place{renderer->material ? Value(renderer->material->name) : Value(), {}, {}};
        place.assign = [target = Ref<Renderer>(renderer)](const Value& v) {
            // The kind and the name are checked before the target, so a wrong name is reported
            // even if the renderer is gone. Assigning swaps which material the renderer points to;
            // the material itself is not changed.
            Material* material = AssetTable::find<Material>(asString("material", v));
            if (!material) throw ScriptError("no material named \"" + v.asString() + "\"");
            if (!target) throw ScriptError("the renderer has been destroyed");
            target->material = material;
        };
        return place;
    }
    auto* animator = dynamic_cast<Animator*>(&component);
    if (!animator) return std::nullopt;
    // Either source is enough: the animator's own lookup or its parameters list. Without this test
    // any field name would be read as a bool and hide the fields a caller might look up next.
    bool declared = animator->hasParameter(field) || std::find(animator->parameters.begin(), animator->parameters.end(),
                                                               field) != animator->parameters.end();
    if (!declared) return std::nullopt;
    Place place{Value(animator->GetBool(field)), {}, {}};
    place.assign = [target = Ref<Animator>(animator), name = std::string(field)](const Value& v) {
        if (!target) throw ScriptError("the animator has been destroyed");
        target->SetBool(name, asBool(name, v));
    };
    return place;
}

std::optional<Place> VirtualFields::ofAsset(Asset& asset, std::string_view field) {
    if (field == "name") return Place{Value(asset.name), {}, {}};
    return std::nullopt;
}

}  // namespace fen
