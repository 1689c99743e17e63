#pragma once
// Expression: a value on a script line, computed when the line runs: a literal, a subject, a
// reference, a vector, or +, - and * of those.

#include <memory>
#include <optional>
#include <string>

#include "app/console/values/Place.h"
#include "platform/core/Value.h"

namespace fen {

class ScriptContext;

class Expression {
public:
    virtual ~Expression() = default;

    virtual Value evaluate(ScriptContext& context) const = 0;
    // The value with where it came from; only references know more than the value.
    virtual Place evaluatePlace(ScriptContext& context) const { return Place{evaluate(context), {}, {}}; }
    // The word itself when the expression is one bare word (an enum value's name, a key, a scene).
    virtual std::optional<std::string> bareWord() const { return std::nullopt; }
    // True for a literal written on the line (messages then need not repeat it).
    virtual bool isLiteral() const { return false; }
};

using ExpressionPtr = std::unique_ptr<Expression>;

}  // namespace fen
