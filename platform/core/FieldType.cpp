/*
 * Turns a field's type into words for messages, taking class and enum names from TypeNames and
 * recursing through nested arrays.
 */
#include "platform/core/FieldType.h"

#include "platform/core/TypeNames.h"

namespace fen {

std::string FieldType::describe() const {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Enum: return TypeNames::of(target) + " (enum)";
        case FieldKind::Vec2: return "vector2";
        case FieldKind::Vec3: return "vector3";
        case FieldKind::Color: return "colour";
        case FieldKind::ObjectRef: return "GameObject reference";
        case FieldKind::ComponentRef: return TypeNames::of(target) + " reference";
        case FieldKind::AssetRef: return TypeNames::of(target) + " asset";
        case FieldKind::Binding: return "call binding";
        // An Array type must have its element set, as it is followed here without a check.
        case FieldKind::Array: return "array of " + element->describe();
    }
    // Reached only when kind holds a number outside the enumerators.
    return "value";
}

}  // namespace fen
