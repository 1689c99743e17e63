#pragma once
// BinaryOperation: a chain of `+`, `-` or `*` at one level, `a + b - c` or `a * b * c`, computed left
// to right (ValueArithmetic says what each kind allows). A chain is a list, not a tree, so a line of
// a hundred thousand terms is computed in a loop, never by recursion.

#include <utility>
#include <vector>

#include "app/console/values/Expression.h"

namespace fen {

class BinaryOperation : public Expression {
public:
    explicit BinaryOperation(ExpressionPtr first) : first(std::move(first)) {}
    void append(char op, ExpressionPtr operand) { rest.emplace_back(op, std::move(operand)); }
    Value evaluate(ScriptContext& context) const override;

private:
    ExpressionPtr first;
    std::vector<std::pair<char, ExpressionPtr>> rest;
};

}  // namespace fen
