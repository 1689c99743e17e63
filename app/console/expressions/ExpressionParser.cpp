/*
 * Turns the tokens of a script line into an expression tree by recursive descent: sums call
 * products, products call signed operands, and those call the single values. The LineReader
 * carries the position; a method starts at the next unread token and leaves the reader just after
 * what it took. Tokens are looked at with peek before they are taken, and a wrong one ends in
 * fail. Only literal words and subjects are looked up here; a reference is kept as parts and
 * resolved when it is evaluated.
 */
#include "app/console/expressions/ExpressionParser.h"

#include <string_view>
#include <utility>

#include "app/console/expressions/BinaryOperation.h"
#include "app/console/expressions/Literal.h"
#include "app/console/expressions/Negation.h"
#include "app/console/expressions/ReferenceExpression.h"
#include "app/console/expressions/SubjectExpression.h"
#include "app/console/expressions/Subjects.h"
#include "app/console/expressions/VectorLiteral.h"

namespace fen {

namespace {

bool isOperator(const Token& token, const char* symbol) { return token.isSymbol(symbol); }

// The bare words that are values, not references; nullptr for any other word.
const Value* literalWord(const std::string& word) {
    // The type names and absent are plain strings, the same ones that pref.kind gives back, so a
    // script can compare its result with the bare word int.
    static const std::pair<std::string_view, Value> words[] = {
        {"true", Value(true)},     {"false", Value(false)},     {"null", Value()},           {"int", Value("int")},
        {"float", Value("float")}, {"string", Value("string")}, {"absent", Value("absent")},
    };
    for (const auto& [text, value] : words)
        if (word == text) return &value;
    return nullptr;
}

}  // namespace

// Gathers the + and - of this level into one chain. A single term is returned without a chain,
// because a chain offers neither a place nor a bare word of its own, and the term may.
ExpressionPtr ExpressionParser::expression(LineReader& in) {
    ExpressionPtr first = term(in);
    if (!isOperator(in.peek(), "+") && !isOperator(in.peek(), "-")) return first;
    auto chain = std::make_unique<BinaryOperation>(std::move(first));
    while (isOperator(in.peek(), "+") || isOperator(in.peek(), "-")) {
        char op = in.next().text[0];
        chain->append(op, term(in));
    }
    return chain;
}

// Products are gathered below sums, so * binds tighter: 2 + 3 * 4 becomes a sum of 2 and the
// product 12.
ExpressionPtr ExpressionParser::term(LineReader& in) {
    ExpressionPtr first = operand(in);
    if (!isOperator(in.peek(), "*")) return first;
    auto chain = std::make_unique<BinaryOperation>(std::move(first));
    while (isOperator(in.peek(), "*")) {
        in.next();
        chain->append('*', operand(in));
    }
    return chain;
}

// The sign belongs to the operand, not to the product: in -2 * 3 the 2 is negated first. One plus
// sign may come after the minus signs and changes nothing. Without a minus sign the value is
// returned unwrapped, so a reference stays a reference.
ExpressionPtr ExpressionParser::operand(LineReader& in) {
    long negations = 0;
    for (; isOperator(in.peek(), "-"); in.next()) ++negations;
    if (isOperator(in.peek(), "+")) in.next();
    ExpressionPtr value = primary(in);
    if (negations == 0) return value;
    return std::make_unique<Negation>(std::move(value), negations);
}

// Chooses by the first token. A symbol that starts no value, such as ) or *, and the end of the
// line both leave the switch for the failure below.
ExpressionPtr ExpressionParser::primary(LineReader& in) {
    const Token& token = in.peek();
    switch (token.kind) {
        case TokenKind::Integer: return std::make_unique<Literal>(Value(in.next().integer));
        case TokenKind::Float: return std::make_unique<Literal>(Value(in.next().number));
        case TokenKind::String: return std::make_unique<Literal>(Value(in.next().text));
        case TokenKind::Word: return word(in);
        case TokenKind::Variable: return std::make_unique<ReferenceExpression>(reference(in));
        case TokenKind::Symbol:
            if (token.text == "(") return parenthesised(in);
            if (token.text == "@" || token.text == "/") return std::make_unique<ReferenceExpression>(reference(in));
            break;
        case TokenKind::End: break;
    }
    // fail must not return, since there is no expression to give back.
    in.fail("a value");
}

// One expression in parentheses is given back as it is; two to four become a vector. Thus (3) is a
// number and (3, 4) a 2-vector.
ExpressionPtr ExpressionParser::parenthesised(LineReader& in) {
    // Held until the method returns. Each way back into expression (parentheses, subject
    // arguments, tag and index) keeps such a guard around its recursive calls.
    LineReader::Nesting inside(in);
    in.next();
    std::vector<ExpressionPtr> parts;
    parts.push_back(expression(in));
    while (in.peek().isSymbol(",")) {
        in.next();
        // The comma has been taken, so with four parts read a fifth would follow.
        if (parts.size() == 4) in.fail("\")\" after four components (a colour is (r, g, b, a))");
        parts.push_back(expression(in));
    }
    in.expectSymbol(")", parts.size() == 1 ? "to close the parenthesis" : "to close the vector");
    if (parts.size() == 1) return std::move(parts.front());
    return std::make_unique<VectorLiteral>(std::move(parts));
}

// Tries the meanings of a word in a fixed order: literal word, one-word subject, two-word subject,
// reference. A subject therefore wins over a component type of the same name, while str without an
// attached parenthesis is read as a type name.
ExpressionPtr ExpressionParser::word(LineReader& in) {
    const Token& first = in.peek();
    if (const Value* literal = literalWord(first.text)) return std::make_unique<Literal>(*literal, in.next().text);
    // A subject is one word (`str(...)`) or two joined by a dot (`pref.int(...)`, `clock.ticks`).
    if (in.peek(1).isSymbol("(") && !in.peek(1).spaceBefore)
        if (const SubjectSpec* spec = Subjects::find(first.text)) {
            in.next();
            return subject(in, *spec);
        }
    const Token& dot = in.peek(1);
    const Token& second = in.peek(2);
    if (dot.isSymbol(".") && !dot.spaceBefore && second.kind == TokenKind::Word && !second.spaceBefore)
        if (const SubjectSpec* spec = Subjects::find(first.text + "." + second.text)) {
            in.next();
            in.next();
            in.next();
            return subject(in, *spec);
        }
    return std::make_unique<ReferenceExpression>(reference(in));
}

// Reads exactly the arguments the table entry asks for; an extra one meets the check for the
// closing parenthesis. A subject without arguments may be written either way, clock.ticks or
// clock.ticks().
ExpressionPtr ExpressionParser::subject(LineReader& in, const SubjectSpec& spec) {
    std::vector<ExpressionPtr> arguments;
    bool open = in.attachedSymbol("(");
    if (!open && !spec.arguments.empty()) in.fail("\"(\" and the arguments of " + spec.name);
    if (!open) return std::make_unique<SubjectExpression>(spec, std::move(arguments));
    LineReader::Nesting inside(in);
    in.next();
    for (std::size_t i = 0; i < spec.arguments.size(); ++i) {
        if (i > 0) in.expectSymbol(",", ("between the arguments of " + spec.name).c_str());
        const Token& token = in.peek();
        // In pref.int(Cash) a parenthesis follows the word, so Cash becomes the string "Cash" and
        // is not looked up as a type; even true is taken as text there. In pref.int(Cash.x) a dot
        // follows, so it is read as an expression.
        bool loneWord = token.kind == TokenKind::Word && (in.peek(1).isSymbol(",") || in.peek(1).isSymbol(")"));
        if (spec.arguments[i] == SubjectArgument::Word && loneWord)
            arguments.push_back(std::make_unique<Literal>(Value(token.text), in.next().text));
        else
            arguments.push_back(expression(in));
    }
    in.expectSymbol(")", ("to close the arguments of " + spec.name).c_str());
    return std::make_unique<SubjectExpression>(spec, std::move(arguments));
}

// A step must touch what comes before it. In $a.x [1] the steps end after .x, because the bracket
// has a space in front.
Reference ExpressionParser::reference(LineReader& in) {
    Reference reference;
    reference.head = head(in);
    while (!in.peek().spaceBefore &&
           (in.peek().isSymbol(".") || in.peek().isSymbol("[") || in.peek().isSymbol("/") || in.peek().isSymbol(":")))
        reference.steps.push_back(step(in));
    return reference;
}

// Records the kind of the start and the parts which that kind uses. White space counts here too:
// in Bear @Den the head is just the type Bear.
ReferenceHead ExpressionParser::head(LineReader& in) {
    std::size_t start = in.position();
    ReferenceHead h;
    const Token& token = in.peek();
    if (token.kind == TokenKind::Variable) {
        h.kind = ReferenceHead::Kind::Variable;
        h.name = in.next().text;
    } else if (token.isWord("tag") && in.peek(1).isSymbol("(") && !in.peek(1).spaceBefore) {
        LineReader::Nesting inside(in);
        in.next();
        in.next();
        h.kind = ReferenceHead::Kind::Tag;
        h.tag = expression(in);
        if (in.peek().isSymbol(",")) {
            in.next();
            h.tagIndex = expression(in);
        }
        in.expectSymbol(")", "to close tag(...)");
    } else if (token.kind == TokenKind::Word) {
        h.kind = ReferenceHead::Kind::Type;
        h.type = in.next().text;
        if (in.attachedSymbol("@")) {
            in.next();
            h.kind = ReferenceHead::Kind::TypeAtName;
            h.name = objectName(in);
        }
    } else if (token.isSymbol("@")) {
        in.next();
        h.kind = ReferenceHead::Kind::Named;
        h.name = objectName(in);
    } else if (token.isSymbol("/")) {
        in.next();
        if (in.attachedSymbol("#")) {
            in.next();
            if (in.peek().kind != TokenKind::Integer || in.peek().spaceBefore) in.fail("a child index after \"/#\"");
            h.kind = ReferenceHead::Kind::RootIndex;
            h.index = in.next().integer;
        } else {
            h.kind = ReferenceHead::Kind::Root;
            h.name = objectName(in);
        }
    } else {
        in.fail("a reference (Type, Type@Name, @Name, /Name, tag(\"T\") or $NAME)");
    }
    // The source text is kept so that messages can quote the reference as it was written.
    h.text = in.textFrom(start);
    return h;
}

// Called only from reference, which has seen that the next token is one of . [ / : and touches the
// one before.
ReferenceStep ExpressionParser::step(LineReader& in) {
    std::size_t start = in.position();
    ReferenceStep s;
    std::string symbol = in.next().text;
    if (symbol == ".") {
        if (in.peek().kind != TokenKind::Word || in.peek().spaceBefore) in.fail("a field name after \".\"");
        s.kind = ReferenceStep::Kind::Field;
        s.name = in.next().text;
    } else if (symbol == "[") {
        LineReader::Nesting inside(in);
        s.kind = ReferenceStep::Kind::Element;
        s.element = expression(in);
        in.expectSymbol("]", "to close the index");
    } else if (symbol == ":") {
        if (in.peek().kind != TokenKind::Word || in.peek().spaceBefore) in.fail("a component type after \":\"");
        s.kind = ReferenceStep::Kind::Component;
        s.name = in.next().text;
    } else if (in.attachedSymbol("#")) {
        // The symbol taken was /, so /#2 is a child by index and /Nose a child by name.
        in.next();
        if (in.peek().kind != TokenKind::Integer || in.peek().spaceBefore) in.fail("a child index after \"/#\"");
        s.kind = ReferenceStep::Kind::ChildIndex;
        s.index = in.next().integer;
    } else {
        s.kind = ReferenceStep::Kind::Child;
        s.name = objectName(in);
    }
    s.text = in.textFrom(start);
    return s;
}

// An integer is also a name, so /2 looks for an object called 2, while /#2 goes by position.
std::string ExpressionParser::objectName(LineReader& in) {
    const Token& token = in.peek();
    bool nameLike =
        token.kind == TokenKind::Word || token.kind == TokenKind::String || token.kind == TokenKind::Integer;
    if (!nameLike || token.spaceBefore) in.fail("an object name (a word, or a string for other names)");
    return in.next().text;
}

}  // namespace fen
