/*
 * Checks the comparison rules between console values: numbers, vectors, colours, strings, booleans
 * and object references. A comparison yields an outcome with two parts, whether it holds and a
 * mismatch text. The text tells a comparison that is merely false from one between kinds that
 * cannot be compared.
 */
#include <gtest/gtest.h>

#include "app/console/values/Comparer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen::test {
namespace {

using Op = CompareOp;

// One row: a stands left of the operator and b right of it, which matters for the ordering
// operators and for the rounding rows.
struct Case {
    Value a;
    Op op;
    Value b;
    bool holds;
};

// Integers are compared as 64-bit integers. Near 639079632000000000 neighbouring doubles are 128
// apart, so converting both sides would make the pair that differs by 1 equal. Widening 0.7f to a
// double by hand drops the single-precision mark, so that row compares 0.699999988 with 0.7 and
// fails.
TEST(ComparerTest, ComparesNumbersAsNumbers) {
    const Case cases[] = {
        {Value(5), Op::Equal, Value(5.0), true},
        {Value(5), Op::NotEqual, Value(5.5), true},
        {Value(std::int64_t{639079632000000001}), Op::Equal, Value(std::int64_t{639079632000000000}), false},
        {Value(std::int64_t{639079632000000001}), Op::Greater, Value(std::int64_t{639079632000000000}), true},
        {Value(2), Op::Less, Value(2.5), true},
        {Value(2.5), Op::LessEqual, Value(2.5), true},
        {Value(3), Op::GreaterEqual, Value(4), false},
        // A single-precision field's 0.7f equals the script's 0.7 once that is rounded the same way.
        {Value(0.7f), Op::Equal, Value(0.7), true},
        {Value(0.7), Op::Equal, Value(0.7f), true},
        {Value(static_cast<double>(0.7f)), Op::Equal, Value(0.7), false},
        {Value(0.7f), Op::Less, Value(0.7), false},
    };
    // asNumber() suits the message because the rows of this table hold numbers on both sides.
    for (const auto& c : cases)
        EXPECT_EQ(Comparer::compare(c.a, c.op, c.b).holds, c.holds)
            << c.a.asNumber() << " " << Comparer::symbol(c.op) << " " << c.b.asNumber();
}

// Without a tolerance argument a difference of 0.00009 passes and 0.0002 does not. With 0.5 given,
// 20.4 is 0.4 away from 20 and passes, while 20.6 is 0.6 away and fails. One component that is too
// far off fails the whole vector, however close the others are.
TEST(ComparerTest, NearAllowsTheToleranceInEveryComponent) {
    EXPECT_TRUE(Comparer::compare(Value(0.70009), Op::Near, Value(0.7)).holds);
    EXPECT_FALSE(Comparer::compare(Value(0.7002), Op::Near, Value(0.7)).holds);
    EXPECT_TRUE(Comparer::compare(Value(20.4), Op::Near, Value(20), 0.5).holds);
    EXPECT_FALSE(Comparer::compare(Value(20.6), Op::Near, Value(20), 0.5).holds);
    EXPECT_TRUE(Comparer::compare(Value(glm::vec3(0.6f, 0.60005f, 0.6f)), Op::Near, Value(glm::vec3(0.6f))).holds);
    EXPECT_FALSE(Comparer::compare(Value(glm::vec3(0.6f, 0.6f, 0.7f)), Op::Near, Value(glm::vec3(0.6f))).holds);
    EXPECT_TRUE(Comparer::compare(Value(Color{1, 0.5f, 0, 1}), Op::Near, Value(Color{1, 0.50001f, 0, 1})).holds);
    EXPECT_TRUE(Comparer::compare(Value(glm::vec3(1, 2, 3)), Op::Equal, Value(glm::vec3(1, 2, 3))).holds);
    EXPECT_TRUE(Comparer::compare(Value(glm::vec2(1, 2)), Op::NotEqual, Value(glm::vec2(1, 3))).holds);
}

// The arguments are the value, the lower end and the upper end.
TEST(ComparerTest, InIsInclusiveAndRoundsForSinglePrecision) {
    EXPECT_TRUE(Comparer::within(Value(80), Value(80), Value(99)).holds);
    EXPECT_TRUE(Comparer::within(Value(99), Value(80), Value(99)).holds);
    EXPECT_FALSE(Comparer::within(Value(100), Value(80), Value(99)).holds);
    EXPECT_FALSE(Comparer::within(Value(79.9), Value(80), Value(99)).holds);
    // 3000.2f is a little below 3000.2; rounded alike, the upper end still holds it.
    EXPECT_TRUE(Comparer::within(Value(3000.2f), Value(3000), Value(3000.2)).holds);
    // A string that looks like a number is still a string, so this is a mismatch and not just a
    // false result.
    EXPECT_FALSE(Comparer::within(Value("90"), Value(80), Value(99)).mismatch.empty());
}

// A component stands for the object it sits on, so text and hud are equal in either order. A null
// object pointer equals the empty value. The objects are declared before the table because its
// values are built from their addresses.
TEST(ComparerTest, ComparesReferencesByTheirObjects) {
    GameObject hud("Hud");
    GameObject other("Other");
    Text& text = hud.addComponent<Text>();
    const Case cases[] = {
        {Value(&text), Op::Equal, Value(&hud), true},
        {Value(&hud), Op::Equal, Value(&text), true},
        {Value(&hud), Op::Equal, Value(&other), false},
        {Value(&hud), Op::NotEqual, Value(&other), true},
        {Value(&hud), Op::Equal, Value(), false},
        {Value(&hud), Op::NotEqual, Value(), true},
        {Value(static_cast<Object*>(nullptr)), Op::Equal, Value(), true},
        {Value(), Op::Equal, Value(), true},
    };
    for (const auto& c : cases) EXPECT_EQ(Comparer::compare(c.a, c.op, c.b).holds, c.holds);
}

// Not even identical strings can be compared with Near, and strings have no order. A vector2 is
// not padded with a zero to meet a vector3.
TEST(ComparerTest, KindsThatDoNotCompareAreAMismatch) {
    const Case cases[] = {
        {Value("5"), Op::Equal, Value(5), false},
        {Value(5), Op::Equal, Value("5"), false},
        {Value(true), Op::Equal, Value(1), false},
        {Value("a"), Op::Less, Value("b"), false},
        {Value(glm::vec2(1, 2)), Op::Equal, Value(glm::vec3(1, 2, 0)), false},
        {Value("a"), Op::Near, Value("a"), false},
    };
    for (const auto& c : cases) {
        Comparer::Outcome outcome = Comparer::compare(c.a, c.op, c.b);
        EXPECT_FALSE(outcome.holds);
        EXPECT_FALSE(outcome.mismatch.empty())
            << c.a.kindName() << " " << Comparer::symbol(c.op) << " " << c.b.kindName();
    }
    // The same kinds do compare when the operator suits them, which shows that the pairing was
    // refused above and not the kind.
    EXPECT_TRUE(Comparer::compare(Value("a"), Op::Equal, Value("a")).holds);
    EXPECT_TRUE(Comparer::compare(Value("a"), Op::NotEqual, Value("b")).holds);
    EXPECT_TRUE(Comparer::compare(Value(false), Op::Equal, Value(false)).holds);
}

}  // namespace
}  // namespace fen::test
