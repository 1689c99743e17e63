/*
 * Parses a comparison into expressions and evaluates them anew at each check, so one Expectation
 * can be tested frame after frame. parse splits the line's values into operands and the caller's
 * trailing ones. check wraps compare, which reads the subject first, since its type decides how a
 * bare word is understood, then hands the values to Comparer and words any failure.
 */
#include "app/console/commands/Expectation.h"

#include "app/console/expressions/ExpressionParser.h"
#include "app/console/script/LineReader.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"

namespace fen {

namespace {

std::optional<CompareOp> operatorOf(const Token& token) {
    static const std::pair<const char*, CompareOp> symbols[] = {
        {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
        {"~=", CompareOp::Near}};
    for (const auto& [text, op] : symbols)
        if (token.isSymbol(text)) return op;
    return std::nullopt;
}

// The names can be missing even for an enum field, and enumName dereferences them, so this test
// must come first.
bool isEnum(const Place& place) { return place.type && place.type->kind == FieldKind::Enum && place.type->enumNames; }

// An enum field's number as its value's name, when it has one.
Value enumName(const Place& place) {
    // A number without a name stays a number: with 3 names, 0 to 2 become names and 3 is left as
    // it is.
    const auto& names = *place.type->enumNames;
    if (!place.value.isInt() || place.value.asInt() < 0 ||
        place.value.asInt() >= static_cast<std::int64_t>(names.size()))
        return place.value;
    return Value(names[static_cast<std::size_t>(place.value.asInt())]);
}

}  // namespace

Expectation Expectation::parse(LineReader& in, std::size_t trailing, std::vector<ExpressionPtr>& rest) {
    Expectation e;
    std::size_t start = in.position();
    e.subject.expression = ExpressionParser::expression(in);
    e.subject.text = in.textFrom(start);
    if (in.peek().isWord("in")) {
        e.range = true;
    } else if (auto op = operatorOf(in.peek())) {
        e.op = *op;
    } else {
        in.fail("a comparison (==, !=, <, <=, >, >=, ~= or in)");
    }
    in.next();
    std::vector<Side> values;
    while (!in.atEnd()) {
        std::size_t from = in.position();
        ExpressionPtr value = ExpressionParser::expression(in);
        values.push_back(Side{std::move(value), in.textFrom(from)});
    }
    std::size_t least = e.range ? 2 : 1;
    std::size_t most = e.range ? 2 : e.op == CompareOp::Near ? 2 : 1;
    // With one trailing value, "~= 5 10" has 2 values, so 10 is the timeout and the default
    // tolerance applies. "~= 5 0.1 10" has 3, so 0.1 is the tolerance. This check also guarantees
    // that the subtractions below cannot go under zero.
    if (values.size() < least + trailing || values.size() > most + trailing) {
        std::string wanted = e.range ? "LOW HIGH" : e.op == CompareOp::Near ? "VALUE [TOLERANCE]" : "VALUE";
        if (trailing) wanted += " TIMEOUT";
        throw ScriptError("expected " + wanted + " after \"" + (e.range ? "in" : Comparer::symbol(e.op)) +
                          "\", found " + std::to_string(values.size()) + " values");
    }
    for (std::size_t i = values.size() - trailing; i < values.size(); ++i)
        rest.push_back(std::move(values[i].expression));
    values.resize(values.size() - trailing);
    e.operands = std::move(values);
    return e;
}

Expectation::Result Expectation::check(ScriptContext& context) const {
    try {
        return compare(context);
    } catch (const ValueUnavailable& e) {
        // A value that cannot be had now counts as a failed expectation; other exceptions pass to
        // the caller.
        return Result{false, e.what()};
    }
}

Expectation::Result Expectation::compare(ScriptContext& context) const {
    Place left = subject.expression->evaluatePlace(context);
    std::vector<Value> others;
    for (const auto& side : operands) {
        auto word = side.expression->bareWord();
        // Only the first operand may be an enum name. A bare word there is taken as text without
        // being evaluated; later operands are evaluated as usual.
        others.push_back(isEnum(left) && word && others.empty() ? Value(*word) : side.expression->evaluate(context));
    }
    // Text is compared with the field's name and a number with its number, so the subject is
    // converted only when the first operand is a string.
    if (isEnum(left) && others.front().isString()) left.value = enumName(left);

    Comparer::Outcome outcome;
    if (range) {
        outcome = Comparer::within(left.value, others[0], others[1]);
    } else {
        double tolerance = Comparer::defaultTolerance;
        // parse allows a second operand without a range only for ~=, so here it must be the
        // tolerance.
        if (others.size() == 2) {
            if (!others[1].isNumber())
                throw ScriptError(std::string("a tolerance is a number, not ") + others[1].kindName());
            tolerance = others[1].asNumber();
        }
        outcome = Comparer::compare(left.value, op, others[0], tolerance);
    }
    if (outcome.holds) return Result{true, {}};
    if (!outcome.mismatch.empty()) return Result{false, outcome.mismatch};
    std::string found = "found " + ValueText::describe(left.value);
    for (std::size_t i = 0; i < operands.size(); ++i) found += shown(operands[i], others[i]);
    return Result{false, found};
}

std::string Expectation::shown(const Side& side, const Value& value) {
    // Literals and bare words add nothing, as the failure report already prints the whole line;
    // other operands need their value spelled out.
    if (side.expression->isLiteral() || side.expression->bareWord()) return {};
    return ", " + side.text + " is " + ValueText::describe(value);
}

}  // namespace fen
