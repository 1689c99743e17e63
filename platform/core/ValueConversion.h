/*
 * Converts between C++ fields and Values, choosing the branch by the field's C++ type at compile
 * time. fieldTypeOf describes a type, toValue packs a field, and fromValue checks a Value against
 * the description and unpacks it; all three call themselves for the elements of a vector.
 * References travel as plain Object pointers and are narrowed again by resolveReference.
 * Supporting a new field type means keeping the three in step.
 */
#pragma once
// Conversions between field values of C++ types and reflection Values, checked against the field's
// type. A value of the wrong kind throws FieldError naming what was expected and what was given.

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/CallBinding.h"
#include "platform/core/Color.h"
#include "platform/core/FieldType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Value.h"

namespace fen {

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Being noreturn lets a function such as enumValueOf end with this call instead of a return.
[[noreturn]] void throwWrongKind(const FieldType& expected, const Value& given);

// Recognises Ref<P> and hands out its P. The general case has no `target`, so that may be named
// only once `value` is known to be true.
template <class M>
struct IsRef : std::false_type {};
template <class P>
struct IsRef<Ref<P>> : std::true_type {
    using target = P;
};

template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using element = E;
};

// Types are matched exactly, so a double or a 64-bit integer field does not pass as float or int
// but stops at the static_assert.
template <class M>
FieldType fieldTypeOf() {
    FieldType t;
    if constexpr (std::is_same_v<M, bool>) {
        t.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<M, int>) {
        t.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<M, float>) {
        t.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<M, std::string>) {
        t.kind = FieldKind::String;
    } else if constexpr (std::is_enum_v<M>) {
        t.kind = FieldKind::Enum;
        // The argument only selects the overload for this enum. The address is kept, so the list
        // returned must outlive the description.
        t.enumNames = &enumNames(M{});
        t.target = typeid(M);
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        t.kind = FieldKind::Vec2;
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        t.kind = FieldKind::Vec3;
    } else if constexpr (std::is_same_v<M, Color>) {
        t.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<M, CallBinding>) {
        t.kind = FieldKind::Binding;
    } else if constexpr (IsRef<M>::value) {
        using P = typename IsRef<M>::target;
        // Whatever is neither GameObject nor an Asset is taken to be a component.
        if constexpr (std::is_same_v<P, GameObject>)
            t.kind = FieldKind::ObjectRef;
        else if constexpr (std::is_base_of_v<Asset, P>)
            t.kind = FieldKind::AssetRef;
        else
            t.kind = FieldKind::ComponentRef;
        t.target = typeid(P);
    } else if constexpr (IsVector<M>::value) {
        t.kind = FieldKind::Array;
        // Nested vectors nest here as well: a vector of vectors of int gives Array, Array, Int.
        // Copies of a description share the element's.
        t.element = std::make_shared<const FieldType>(fieldTypeOf<typename IsVector<M>::element>());
    } else {
        // The condition depends on M so that it is checked only when a type actually reaches this
        // branch.
        static_assert(sizeof(M) == 0, "this field type cannot be reflected");
    }
    return t;
}

template <class M>
Value toValue(const M& v) {
    if constexpr (std::is_enum_v<M>) {
        // Enums leave as numbers, while enumValueOf takes a number or a name on the way back.
        return Value(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<M, CallBinding>) {
        // The order of the four parts must match what bindingFromValue reads.
        return Value(
            Value::Array{Value(static_cast<Object*>(v.target.get())), Value(v.component), Value(v.method), v.argument});
    } else if constexpr (IsRef<M>::value) {
        // An empty reference becomes an object Value holding null, not the empty Value; fromValue
        // takes either as null.
        return Value(static_cast<Object*>(v.get()));
    } else if constexpr (IsVector<M>::value) {
        Value::Array items;
        items.reserve(v.size());
        for (const auto& e : v) items.push_back(toValue(e));
        return Value(std::move(items));
    } else {
        // Overload resolution picks the constructor, so a float field gets the single-precision
        // mark.
        return Value(v);
    }
}

// The object a reference value names, given as an object or a component (either stands for the other).
template <class P>
P* resolveReference(Object* given) {
    if (!given) return nullptr;
    if constexpr (std::is_same_v<P, GameObject>) {
        if (auto* object = dynamic_cast<GameObject*>(given)) return object;
        if (auto* component = dynamic_cast<Component*>(given)) return &component->gameObject();
        return nullptr;
    } else {
        if (auto* typed = dynamic_cast<P*>(given)) return typed;
        // Given an object, or another component, a component field takes the P found on that same
        // object. Assets have no such detour and must match directly.
        if constexpr (std::is_base_of_v<Component, P>) {
            if (auto* object = dynamic_cast<GameObject*>(given)) return object->getComponent<P>();
            if (auto* component = dynamic_cast<Component*>(given)) return component->gameObject().getComponent<P>();
        }
        return nullptr;
    }
}

std::int64_t enumValueOf(const FieldType& type, const Value& v);
// A binding travels as [object, component type, operation, argument].
CallBinding bindingFromValue(const Value& v, const FieldType& type);

// `type` must be the description of M, since enum names, the element type and the messages come
// from it while the branch comes from M. Each branch checks before it assigns, so `out` keeps its
// old value when a FieldError is thrown.
template <class M>
void fromValue(const Value& v, const FieldType& type, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!v.isBool()) throwWrongKind(type, v);
        out = v.asBool();
    } else if constexpr (std::is_same_v<M, int>) {
        // A whole number beyond the int range is refused, never wrapped or truncated.
        const bool whole = v.isInt() || (v.isFloat() && std::floor(v.asNumber()) == v.asNumber());
        // 3.0 is accepted as 3; 3.5 and NaN are refused here as the wrong kind. Infinity counts as
        // whole and fails the range check instead.
        if (!whole) throwWrongKind(type, v);
        // A double holds each int exactly, so the limits compare exactly. A huge 64-bit value may
        // be rounded, but stays far out of range.
        const double number = v.isInt() ? static_cast<double>(v.asInt()) : v.asNumber();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw FieldError(type.describe() + " value out of range");
        out = v.isInt() ? static_cast<int>(v.asInt()) : static_cast<int>(number);
    } else if constexpr (std::is_same_v<M, float>) {
        if (!v.isNumber()) throwWrongKind(type, v);
        // Integers are accepted too, and the result is rounded to single precision.
        out = static_cast<float>(v.asNumber());
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!v.isString()) throwWrongKind(type, v);
        out = v.asString();
    } else if constexpr (std::is_enum_v<M>) {
        out = static_cast<M>(enumValueOf(type, v));
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        if (!v.isVec2()) throwWrongKind(type, v);
        out = v.asVec2();
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        // (1, 2) becomes (1, 2, 0). The other way is refused: a vec2 field does not take a vec3.
        if (v.isVec2())
            out = glm::vec3(v.asVec2(), 0.0f);
        else if (v.isVec3())
            out = v.asVec3();
        else
            throwWrongKind(type, v);
    } else if constexpr (std::is_same_v<M, Color>) {
        if (!v.isColor()) throwWrongKind(type, v);
        out = v.asColor();
    } else if constexpr (std::is_same_v<M, CallBinding>) {
        out = bindingFromValue(v, type);
    } else if constexpr (IsRef<M>::value) {
        using P = typename IsRef<M>::target;
        if (std::holds_alternative<std::monostate>(v.data)) {
            out = nullptr;
            return;
        }
        if (!v.isObject()) throwWrongKind(type, v);
        // A reference whose object is gone reads as null here and clears the field, without an
        // error.
        Object* given = v.asObject();
        P* target = resolveReference<P>(given);
        // Something was given but nothing on it fits, which is reported rather than stored as
        // null.
        if (given && !target) throwWrongKind(type, v);
        out = target;
    } else if constexpr (IsVector<M>::value) {
        if (!v.isArray()) throwWrongKind(type, v);
        // Filled aside and moved in at the end, so a bad element halfway leaves the field as it
        // was.
        M items;
        items.resize(v.asArray().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Read into a local first because the elements of a vector<bool> are proxies that
            // cannot bind to a bool&.
            typename IsVector<M>::element e{};
            fromValue(v.asArray()[i], *type.element, e);
            items[i] = std::move(e);
        }
        out = std::move(items);
    }
}

}  // namespace fen
