/*
 * Turns a script value into text, with one recursive writer behind both public forms, which differ
 * only in whether strings get quotes. Floats go through a common formatter that works in the
 * precision the value was read with. Vectors and colours are written in round brackets, arrays in
 * square ones.
 */
#include "app/console/values/ValueText.h"

#include <charconv>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fen {

namespace {

// The type decides the digits: 0.7f gives "0.7" as a float, but widened to double it would give
// 0.699999988079071.
template <class F>
std::string shortest(F value) {
    char buffer[64];
    // Fixed notation for the sizes a screen shows; the exponent form only for extreme values.
    F magnitude = std::fabs(value);
    // Zero needs its own test because it lies below the lower bound. So 0.00001 is written out in
    // full, while 1e15 is left to the general form. The bounds also keep fixed text well within
    // the buffer.
    bool fixed = magnitude == 0 || (magnitude >= F(1e-5) && magnitude < F(1e15));
    auto result = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                        : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string join(const float* parts, int count) {
    std::string text = "(";
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + shortest(parts[i]);
    return text + ")";
}

// The object must not be null; write() has dealt with null before it gets here.
std::string showObject(const Object* object) {
    if (auto* component = dynamic_cast<const Component*>(object)) return component->gameObject().path();
    return object->displayName();
}

std::string write(const Value& value, bool quoteStrings) {
    if (value.isNull()) return "null";
    if (value.isBool()) return value.asBool() ? "true" : "false";
    if (value.isInt()) return std::to_string(value.asInt());
    if (value.isFloat()) return ValueText::number(value.asNumber(), value.isSinglePrecision());
    if (value.isString()) return quoteStrings ? "\"" + value.asString() + "\"" : value.asString();
    if (value.isVec2()) {
        glm::vec2 v = value.asVec2();
        // Reads the vector as an array starting at x, which relies on its members lying next to
        // each other.
        return join(&v.x, 2);
    }
    if (value.isVec3()) {
        glm::vec3 v = value.asVec3();
        return join(&v.x, 3);
    }
    if (value.isColor()) {
        Color c = value.asColor();
        float parts[] = {c.r, c.g, c.b, c.a};
        return join(parts, 4);
    }
    if (value.isObject()) return showObject(value.asObject());
    // Only arrays are left by now. The quoting choice is passed down, so describe() gives ["a", 1]
    // where show() gives [a, 1]; an empty array gives [].
    std::string text = "[";
    const auto& items = value.asArray();
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + write(items[i], quoteStrings);
    return text + "]";
}

}  // namespace

std::string ValueText::show(const Value& value) { return write(value, false); }

std::string ValueText::describe(const Value& value) { return write(value, true); }

std::string ValueText::number(double value, bool singlePrecision) {
    // NaN and the infinities are caught first, because to_chars would spell them its own way.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return singlePrecision ? shortest(static_cast<float>(value)) : shortest(value);
}

}  // namespace fen
