/*
 * Decides whether two script values satisfy a comparison, and answers with a verdict or with the
 * reason their kinds do not compare. Pairs of numbers are settled first; ordering and ~= are then
 * refused for kinds that do not support them, which leaves the later branches only == and !=, plus
 * ~= for vectors and colours. The range test is built from two ordinary comparisons. A mismatch
 * carries a false verdict, so != between a string and a boolean does not hold either. No state is
 * kept between calls.
 */
#include "app/console/values/Comparer.h"

#include <cmath>

#include "app/console/values/ValueText.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fen {

namespace {

using Outcome = Comparer::Outcome;

Outcome holds(bool result) { return Outcome{result, {}}; }

Outcome mismatch(const std::string& why) { return Outcome{false, why}; }

bool isOrdering(CompareOp op) {
    return op == CompareOp::Less || op == CompareOp::LessEqual || op == CompareOp::Greater ||
           op == CompareOp::GreaterEqual;
}

// The tolerance matters only for Near. By the rules of floating point a NaN operand makes every
// operator here false except NotEqual.
template <class N>
bool ordered(N a, CompareOp op, N b, double tolerance) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Less: return a < b;
        case CompareOp::LessEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterEqual: return a >= b;
        // Both sides become doubles before the subtraction, so distant integers cannot overflow
        // it. The bound is inclusive: 2 and 2.5 are near with a tolerance of 0.5.
        case CompareOp::Near: return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= tolerance;
    }
    return false;
}

// 0.7 as a double and 0.7f widened to double differ; passing both through float makes them equal
// again.
double rounded(const Value& v, bool single) {
    double x = v.asNumber();
    return single ? static_cast<double>(static_cast<float>(x)) : x;
}

Outcome numbers(const Value& a, CompareOp op, const Value& b, double tolerance) {
    bool single = a.isSinglePrecision() || b.isSinglePrecision();
    // Integers stay out of double because it cannot tell every pair apart above 2^53:
    // 9007199254740993 would equal 9007199254740992.
    if (a.isInt() && b.isInt() && !single) return holds(ordered(a.asInt(), op, b.asInt(), tolerance));
    return holds(ordered(rounded(a, single), op, rounded(b, single), tolerance));
}

// The identity a reference compares by: a component stands for its object.
const Object* identity(const Object* object) {
    // Two components of one object therefore compare equal. A null pointer fails the cast and is
    // returned as it is.
    if (auto* component = dynamic_cast<const Component*>(object)) return &component->gameObject();
    return object;
}

// Call this only when isTuple() holds: whatever is not a vector is read as a colour. Only the
// first entries, as many as the returned count, are written.
int components(const Value& v, float out[4]) {
    if (v.isVec2()) {
        out[0] = v.asVec2().x, out[1] = v.asVec2().y;
        return 2;
    }
    if (v.isVec3()) {
        out[0] = v.asVec3().x, out[1] = v.asVec3().y, out[2] = v.asVec3().z;
        return 3;
    }
    Color c = v.asColor();
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    return 4;
}

bool isTuple(const Value& v) { return v.isVec2() || v.isVec3() || v.isColor(); }

Outcome tuples(const Value& a, CompareOp op, const Value& b, double tolerance) {
    float x[4], y[4];
    int n = components(a, x);
    // The count is tested first, so y is filled whatever the outcome.
    if (components(b, y) != n || a.data.index() != b.data.index())
        return mismatch(std::string("a ") + a.kindName() + " does not compare with a " + b.kindName());
    bool same = true;
    // The tolerance applies to each component, not to the distance: with 0.5, (0, 0) is near (0.5,
    // 0.5).
    for (int i = 0; i < n; ++i)
        same = same && (op == CompareOp::Near ? std::fabs(double{x[i]} - double{y[i]}) <= tolerance : x[i] == y[i]);
    // One differing component is enough for !=, so (1, 2) != (1, 3) holds.
    return holds(op == CompareOp::NotEqual ? !same : same);
}

std::string kindOf(const Value& v) { return std::string(v.kindName()) + " " + ValueText::describe(v); }

}  // namespace

Outcome Comparer::compare(const Value& a, CompareOp op, const Value& b, double tolerance) {
    if (a.isNumber() && b.isNumber()) return numbers(a, op, b, tolerance);
    // This stands before the null test so that `null < 3` explains itself as a mismatch.
    if (isOrdering(op))
        return mismatch(std::string(symbol(op)) + " compares numbers, not " + kindOf(a) + " with " + kindOf(b));
    if (op == CompareOp::Near && !(isTuple(a) && isTuple(b)))
        return mismatch("~= compares numbers, vectors and colours, not " + kindOf(a) + " with " + kindOf(b));
    // Null compares with every kind and never mismatches: null == "a" is false and null != "a" is
    // true.
    if (a.isNull() || b.isNull()) {
        bool same = a.isNull() && b.isNull();
        return holds(op == CompareOp::NotEqual ? !same : same);
    }
    bool same = false;
    if (isTuple(a) && isTuple(b)) return tuples(a, op, b, tolerance);
    if (a.isString() && b.isString())
        same = a.asString() == b.asString();
    else if (a.isBool() && b.isBool())
        same = a.asBool() == b.asBool();
    else if (a.isObject() && b.isObject())
        same = identity(a.asObject()) == identity(b.asObject());
    else
        return mismatch("a " + std::string(a.kindName()) + " compares only with a " + a.kindName() + ", not with " +
                        kindOf(b));
    return holds(op == CompareOp::NotEqual ? !same : same);
}

Outcome Comparer::within(const Value& v, const Value& low, const Value& high) {
    // All three kinds are checked here, so neither comparison below can end in a mismatch whose
    // text would be lost. With low above high nothing holds: 5 in 10 to 1 already fails 5 >= 10.
    if (!v.isNumber() || !low.isNumber() || !high.isNumber())
        return mismatch("in compares numbers, not " + kindOf(v) + " with " + kindOf(low) + " and " + kindOf(high));
    Outcome above = compare(v, CompareOp::GreaterEqual, low);
    Outcome below = compare(v, CompareOp::LessEqual, high);
    return holds(above.holds && below.holds);
}

const char* Comparer::symbol(CompareOp op) {
    switch (op) {
        case CompareOp::Equal: return "==";
        case CompareOp::NotEqual: return "!=";
        case CompareOp::Less: return "<";
        case CompareOp::LessEqual: return "<=";
        case CompareOp::Greater: return ">";
        case CompareOp::GreaterEqual: return ">=";
        case CompareOp::Near: return "~=";
    }
    return "?";
}

}  // namespace fen
