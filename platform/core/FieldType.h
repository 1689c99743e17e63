#pragma once
// FieldType: the kind of a reflected field or operation argument, with what a reference must point
// at, an enum's value names, or an array's element type.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace fen {

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    ObjectRef,
    ComponentRef,
    AssetRef,
    Binding,
    Array
};

struct FieldType {
    FieldKind kind = FieldKind::Int;
    // ComponentRef / AssetRef: the class the reference must point at.
    std::type_index target = typeid(void);
    // Enum: the names of the values 0, 1, 2, ...
    const std::vector<std::string>* enumNames = nullptr;
    // Array: the element type.
    std::shared_ptr<const FieldType> element;

    // A readable name for messages: "int", "Text reference", "array of GameObject", ...
    std::string describe() const;
};

}  // namespace fen
