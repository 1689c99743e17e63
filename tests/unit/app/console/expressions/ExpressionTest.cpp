/*
 * Evaluates console expressions given as text and compares the value or the exact error message
 * with what a table expects. A result is first turned into its kind plus its described text, so
 * the right number in the wrong kind still fails. The store test fills the host's prefs
 * beforehand, because the pref functions look them up during evaluation.
 */
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"
#include "platform/runtime/Clock.h"
#include "tests/unit/app/console/ConsoleTestSupport.h"

namespace fen::test {
namespace {

class ExpressionTest : public ConsoleTest {};

// describe() shows the kind too: strings quoted, floats with a point only when they have a fraction.
std::string kindAndText(const Value& v) { return std::string(v.kindName()) + " " + ValueText::describe(v); }

// Subtraction groups from the left: 10 - 4 - 3 is 6 - 3 = 3, not 10 - 1 = 9. Integer results must
// not pass through a double: 9007199254740993 is 2^53 + 1, which a double would round to a number
// ending in 992. One float operand makes the result a float even when it is whole, as in 0.5 * 4.
TEST_F(ExpressionTest, ComputesWithPrecedenceAndKinds) {
    // The probe's numbers are 10, 20 and 30, so length - 1 is index 2 and yields 30. Bare words
    // such as absent evaluate to their own text.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "int 7"},
        {"(1 + 2) * 3", "int 9"},
        {"10 - 4 - 3", "int 3"},
        {"2 * 3 * 4 - 1", "int 23"},
        {"-2 * -3", "int 6"},
        {"-(1 + 2)", "int -3"},
        {"639079632000000000 - 36000000000", "int 639079596000000000"},
        {"639079632000000001 - 639079632000000000", "int 1"},
        {"9007199254740993 + 0", "int 9007199254740993"},
        {"1 + 0.5", "float 1.5"},
        {"0.5 * 4", "float 2"},
        {"3 - 0.25", "float 2.75"},
        {"(1, 2, 3) + (1, 0, 0)", "vector3 (2, 2, 3)"},
        {"(1, 2, 3) - (1, 1, 1) * 2", "vector3 (-1, 0, 1)"},
        {"2 * (1, 2)", "vector2 (2, 4)"},
        {"-(1, 2, 3)", "vector3 (-1, -2, -3)"},
        {"(1, 0.5, 0, 1) * 0.5", "colour (0.5, 0.25, 0, 0.5)"},
        {"\"+\" + \"50\"", "string \"+50\""},
        {"\"a\" + str(1 + 2) + \"b\"", "string \"a3b\""},
        {"str(0.7)", "string \"0.7\""},
        {"str(ConsoleProbe.speed)", "string \"0.7\""},
        {"str(100000000.0)", "string \"100000000\""},
        {"str(-0.25)", "string \"-0.25\""},
        {"str(true)", "string \"true\""},
        {"str(ConsoleProbe.hud)", "string \"/Canvas/Hud\""},
        {"str((1.5, 2, 3))", "string \"(1.5, 2, 3)\""},
        {"ConsoleProbe.level * 2 + 1", "int 11"},
        {"ConsoleProbe.numbers[1] + ConsoleProbe.numbers[2]", "int 50"},
        {"ConsoleProbe.numbers[ConsoleProbe.numbers.length - 1]", "int 30"},
        {"true", "bool true"},
        {"null", "null null"},
        {"absent", "string \"absent\""},
        {"float", "string \"float\""},
        {"clock.ticks - 36000000000", "int 639079596000000000"},
        {"Time.timeScale", "float 1"},
        {"scene.index", "int 1"},
        {"scene.name", "string \"Gameplay\""},
        {"links.count()", "int 0"},
        {"links.count", "int 0"},
        {"ads.count(banner) + ads.count(init)", "int 0"},
    };
    // The left side is a std::string, so the comparison is by text and not by pointer.
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(kindAndText(evaluate(expression)), expected) << expression;
}

// Messages name the left operand's kind before the right one's. 9223372036854775807 is the largest
// signed 64-bit integer, so adding 1 must be reported instead of wrapping to a negative number.
TEST_F(ExpressionTest, RefusesOperationsThatMeanNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"a\" + 1", "cannot add string and int"},
        {"2 * \"a\"", "cannot multiply int and string"},
        {"true - 1", "cannot subtract bool and int"},
        {"(1, 2) + (1, 2, 3)", "cannot add vector2 and vector3"},
        {"(1, 2) * (1, 2)", "cannot multiply vector2 and vector2"},
        {"9223372036854775807 + 1", "the result of 9223372036854775807 and 1 does not fit in 64 bits"},
        {"-\"a\"", "cannot negate string"},
        {"(1, \"a\")", "a vector holds numbers, not string"},
        {"pref.int(Cash)", "pref Cash is absent"},
        {"pref.int(7)", "pref.int takes a name or a string, not int"},
        {"ads.count(popup)", "unknown ad kind \"popup\" (banner, mrec, interstitial, rewarded, appopen, init)"},
        {"progression.count(won, \"x\")", "unknown progression status \"won\" (start, complete, fail)"},
        {"log.count(5)", "log.count takes a string, not int"},
    };
    for (const auto& [expression, message] : cases) EXPECT_EQ(errorOf(expression), message) << expression;
}

TEST_F(ExpressionTest, ReadsTheStoreByKindAndKey) {
    host->prefs().setInt("Cash", 250);
    host->prefs().setFloat("Distance2", 0.7f);
    host->prefs().setString("Bus3Status", "1");
    EXPECT_EQ(evaluate("pref.int(Cash)").asInt(), 250);
    EXPECT_EQ(evaluate("pref.int(\"Ca\" + \"sh\")").asInt(), 250);
    // The value keeps its single-precision mark, which lets a comparison round the script's 0.7 in
    // the same way.
    EXPECT_TRUE(evaluate("pref.float(Distance2)").isSinglePrecision());
    EXPECT_EQ(evaluate("pref.string(\"Bus\" + str(3) + \"Status\")").asString(), "1");
    EXPECT_EQ(evaluate("pref.kind(Distance2)").asString(), "float");
    // Asking for the kind of a missing key is an answer, whereas reading its value with pref.int
    // is an error.
    EXPECT_EQ(evaluate("pref.kind(Nothing)").asString(), "absent");
    EXPECT_EQ(errorOf("pref.string(Cash)"), "pref Cash holds int, not string");
}

// Columns count from 1, and the end of the line is one past the last character: "1 +" has three
// characters, hence column 4. A space can be the mistake itself: in "X. y" the field name must
// touch the dot.
TEST_F(ExpressionTest, ReportsSyntaxWithWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 +", "expected a value, found end of line (column 4)"},
        {"(1, 2", "expected \")\" to close the vector, found end of line (column 6)"},
        {"(1, 2, 3, 4, 5)", "expected \")\" after four components (a colour is (r, g, b, a)), found \"5\" (column 14)"},
        {"pref.int Cash", "expected \"(\" and the arguments of pref.int, found \"Cash\" (column 10)"},
        {"X. y", "expected a field name after \".\", found \"y\" (column 4)"},
        {"X/# 1", "expected a child index after \"/#\", found \"1\" (column 5)"},
        {"@ Name", "expected an object name (a word, or a string for other names), found \"Name\" (column 3)"},
        {"]", "expected a value, found \"]\" (column 1)"},
    };
    for (const auto& [expression, message] : cases) EXPECT_EQ(errorOf(expression), message) << expression;
}

}  // namespace
}  // namespace fen::test
