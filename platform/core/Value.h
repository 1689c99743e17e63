#pragma once
// Value: what reflection reads from and writes to a field, what an operation takes as its argument,
// and what the console computes with. References are held weakly, so a stale value reads as null.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace fen {

class Value {
public:
    using Array = std::vector<Value>;
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, glm::vec2, glm::vec3, Color,
                              Ref<Object>, Array>;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(std::int64_t{v}) {}
    Value(std::int64_t v) : data(v) {}
    Value(double v) : data(v) {}
    // A value read from a single-precision field remembers it, so comparisons round the other side.
    Value(float v) : data(double{v}), single(true) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(glm::vec2 v) : data(v) {}
    Value(glm::vec3 v) : data(v) {}
    Value(Color v) : data(v) {}
    Value(Object* v) : data(Ref<Object>(v)) {}
    Value(Ref<Object> v) : data(v) {}
    Value(Array v) : data(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data) || (isObject() && !asObject()); }
    bool isBool() const { return std::holds_alternative<bool>(data); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(data); }
    bool isFloat() const { return std::holds_alternative<double>(data); }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return std::holds_alternative<std::string>(data); }
    bool isVec2() const { return std::holds_alternative<glm::vec2>(data); }
    bool isVec3() const { return std::holds_alternative<glm::vec3>(data); }
    bool isColor() const { return std::holds_alternative<Color>(data); }
    bool isObject() const { return std::holds_alternative<Ref<Object>>(data); }
    bool isArray() const { return std::holds_alternative<Array>(data); }
    bool isSinglePrecision() const { return single; }

    bool asBool() const { return std::get<bool>(data); }
    std::int64_t asInt() const { return std::get<std::int64_t>(data); }
    double asNumber() const { return isInt() ? static_cast<double>(asInt()) : std::get<double>(data); }
    const std::string& asString() const { return std::get<std::string>(data); }
    glm::vec2 asVec2() const { return std::get<glm::vec2>(data); }
    glm::vec3 asVec3() const { return std::get<glm::vec3>(data); }
    Color asColor() const { return std::get<Color>(data); }
    Object* asObject() const { return isObject() ? std::get<Ref<Object>>(data).get() : nullptr; }
    const Array& asArray() const { return std::get<Array>(data); }

    // A short name of the value's kind, for error messages ("int", "string", "object", ...).
    const char* kindName() const;

    Data data;

private:
    bool single = false;
};

}  // namespace fen
