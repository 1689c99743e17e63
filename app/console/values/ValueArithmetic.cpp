/*
 * Works out +, -, * and negation by choosing a rule from the kinds of the operands. The three
 * binary operations share one dispatcher, which tries integer pairs, other number pairs, string
 * joining, scaling and then component sums; integers go first because they also count as numbers.
 * Negation has its own dispatch but reuses the checked integer arithmetic and the scaling. Pairs
 * that fit no rule, and integer overflow, leave as a ScriptError.
 */
#include "app/console/values/ValueArithmetic.h"

#include <string>

#include "app/console/script/ScriptError.h"

namespace fen {

namespace {

enum class Op { Add, Subtract, Multiply };

const char* verb(Op op) {
    switch (op) {
        case Op::Add: return "add";
        case Op::Subtract: return "subtract";
        case Op::Multiply: return "multiply";
    }
    return "";
}

// Being noreturn lets apply() end in a call to this without returning a value.
[[noreturn]] void cannot(Op op, const Value& a, const Value& b) {
    throw ScriptError(std::string("cannot ") + verb(op) + " " + a.kindName() + " and " + b.kindName());
}

// The builtins report overflow instead of running into undefined signed arithmetic, and the result
// is used only after that check. The largest 64-bit integer plus 1 throws rather than turning
// negative.
Value integers(Op op, std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    bool overflow = false;
    switch (op) {
        case Op::Add: overflow = __builtin_add_overflow(a, b, &result); break;
        case Op::Subtract: overflow = __builtin_sub_overflow(a, b, &result); break;
        case Op::Multiply: overflow = __builtin_mul_overflow(a, b, &result); break;
    }
    if (overflow)
        throw ScriptError("the result of " + std::to_string(a) + " and " + std::to_string(b) +
                          " does not fit in 64 bits");
    return Value(result);
}

double numbers(Op op, double a, double b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
    }
    return 0.0;
}

// Expects Add or Subtract only, since any other operation would be treated as a subtraction.
template <class V>
V componentwise(Op op, V a, V b) {
    return op == Op::Add ? a + b : a - b;
}

// Alpha is summed like the other channels and nothing is clamped: 0.8 + 0.5 gives 1.3.
Color componentwise(Op op, Color a, Color b) {
    float s = op == Op::Add ? 1.0f : -1.0f;
    return Color{a.r + s * b.r, a.g + s * b.g, a.b + s * b.b, a.a + s * b.a};
}

// The caller has checked isScalableTuple(); what is not a vector is read as a colour.
Value scaled(const Value& v, double factor) {
    float f = static_cast<float>(factor);
    if (v.isVec2()) return Value(v.asVec2() * f);
    if (v.isVec3()) return Value(v.asVec3() * f);
    Color c = v.asColor();
    return Value(Color{c.r * f, c.g * f, c.b * f, c.a * f});
}

bool isScalableTuple(const Value& v) { return v.isVec2() || v.isVec3() || v.isColor(); }

Value apply(Op op, const Value& a, const Value& b) {
    if (a.isInt() && b.isInt()) return integers(op, a.asInt(), b.asInt());
    if (a.isNumber() && b.isNumber()) return Value(numbers(op, a.asNumber(), b.asNumber()));
    if (op == Op::Add && a.isString() && b.isString()) return Value(a.asString() + b.asString());
    // A multiplication must end inside this block, by a return or by cannot(). If two vectors fell
    // through, componentwise() would subtract them.
    if (op == Op::Multiply) {
        if (isScalableTuple(a) && b.isNumber()) return scaled(a, b.asNumber());
        if (a.isNumber() && isScalableTuple(b)) return scaled(b, a.asNumber());
        cannot(op, a, b);
    }
    if (a.isVec2() && b.isVec2()) return Value(componentwise(op, a.asVec2(), b.asVec2()));
    if (a.isVec3() && b.isVec3()) return Value(componentwise(op, a.asVec3(), b.asVec3()));
    if (a.isColor() && b.isColor()) return Value(componentwise(op, a.asColor(), b.asColor()));
    cannot(op, a, b);
}

}  // namespace

Value ValueArithmetic::add(const Value& a, const Value& b) { return apply(Op::Add, a, b); }

Value ValueArithmetic::subtract(const Value& a, const Value& b) { return apply(Op::Subtract, a, b); }

Value ValueArithmetic::multiply(const Value& a, const Value& b) { return apply(Op::Multiply, a, b); }

Value ValueArithmetic::negate(const Value& a) {
    // Subtracting from zero keeps the overflow check: the smallest 64-bit integer has no positive
    // counterpart, so negating it throws.
    if (a.isInt()) return integers(Op::Subtract, 0, a.asInt());
    if (a.isFloat()) return Value(-a.asNumber());
    if (isScalableTuple(a)) return scaled(a, -1.0);
    throw ScriptError(std::string("cannot negate ") + a.kindName());
}

}  // namespace fen
