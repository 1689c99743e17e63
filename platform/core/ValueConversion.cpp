/*
 * Holds the conversion steps that need no template: the mismatch error, and the enum and binding
 * readers that fromValue calls.
 */
#include "platform/core/ValueConversion.h"

namespace fen {

void throwWrongKind(const FieldType& expected, const Value& given) {
    std::string what = given.kindName();
    if (Object* object = given.asObject()) what += " " + object->displayName();
    throw FieldError("expected " + expected.describe() + ", got " + what);
}

std::int64_t enumValueOf(const FieldType& type, const Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isString()) {
        // A name becomes its position, so the list must follow the enum's values counted from 0:
        // the third name gives 2. A number is passed on as given.
        const auto& names = *type.enumNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == v.asString()) return static_cast<std::int64_t>(i);
        // Cut, so a long bad value in a file stays a one-line message.
        throw FieldError("\"" + v.asString().substr(0, 80) + "\" is not a value of " + type.describe());
    }
    throwWrongKind(type, v);
}

CallBinding bindingFromValue(const Value& v, const FieldType& type) {
    if (!v.isArray() || v.asArray().size() != 4) throwWrongKind(type, v);
    const auto& parts = v.asArray();
    if (!parts[1].isString() || !parts[2].isString()) throwWrongKind(type, v);
    CallBinding binding;
    // A component given as the target stands for its object; a null target is accepted and stays
    // null.
    binding.target = resolveReference<GameObject>(parts[0].asObject());
    binding.component = parts[1].asString();
    binding.method = parts[2].asString();
    binding.argument = parts[3];
    return binding;
}

}  // namespace fen
