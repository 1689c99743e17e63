#pragma once
// Literal: a value written on the line — a number, a string, or one of the words true, false, null,
// int, float, string and absent.

#include "app/console/values/Expression.h"

namespace fen {

class Literal : public Expression {
public:
    // `word`: the bare word it was written as (true, null, absent, ...), if any.
    explicit Literal(Value value, std::string word = {}) : value(std::move(value)), word(std::move(word)) {}
    Value evaluate(ScriptContext&) const override { return value; }
    std::optional<std::string> bareWord() const override;
    bool isLiteral() const override { return true; }

private:
    Value value;
    std::string word;
};

}  // namespace fen
