/*
 * Turns an evaluated script value into the C++ type a command needs. Each conversion returns the
 * value or throws a ScriptError, and wrong() words the errors about kind. integer32 builds on
 * integer and duration on number, so both also reject what those reject.
 */
#include "app/console/commands/ArgumentValues.h"

#include <cmath>
#include <limits>

#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"

namespace fen {

namespace {

[[noreturn]] void wrong(const char* what, const char* wanted, const Value& v) {
    throw ScriptError(std::string(what) + " must be " + wanted + ", not " + v.kindName() + " " +
                      ValueText::describe(v));
}

}  // namespace

// Infinity fails the 9.2e18 bound and NaN fails the comparison with its own floor, so neither
// reaches the cast. The bound lies just under 2^63, beyond which the cast is undefined. 5.0 gives
// 5, while 5.5 throws.
std::int64_t ArgumentValues::integer(const Value& v, const char* what) {
    if (v.isInt()) return v.asInt();
    // A whole float (5.0, or the result of a float field's arithmetic) counts as an integer.
    if (v.isFloat() && std::floor(v.asNumber()) == v.asNumber() && std::fabs(v.asNumber()) < 9.2e18)
        return static_cast<std::int64_t>(v.asNumber());
    wrong(what, "an integer", v);
}

int ArgumentValues::integer32(const Value& v, const char* what) {
    std::int64_t n = integer(v, what);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw ScriptError(std::string(what) + " " + std::to_string(n) + " does not fit in 32 bits");
    return static_cast<int>(n);
}

double ArgumentValues::number(const Value& v, const char* what) {
    if (!v.isNumber()) wrong(what, "a number", v);
    return v.asNumber();
}

double ArgumentValues::duration(const Value& v, const char* what) {
    double seconds = number(v, what);
    if (!std::isfinite(seconds) || seconds < 0) wrong(what, "0 or more seconds", v);
    return seconds;
}

std::string ArgumentValues::text(const Value& v, const char* what) {
    if (!v.isString()) wrong(what, "a string (str(EXPR) makes one)", v);
    return v.asString();
}

glm::vec3 ArgumentValues::vector(const Value& v, const char* what) {
    if (v.isVec3()) return v.asVec3();
    // A 2D vector gains z = 0, so (3, 4) becomes (3, 4, 0).
    if (v.isVec2()) return glm::vec3(v.asVec2(), 0.0f);
    wrong(what, "a vector", v);
}

}  // namespace fen
