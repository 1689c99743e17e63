#pragma once
// BinaryOperation: `a + b`, `a - b` or `a * b` (ValueArithmetic says what each kind allows).

#include "app/console/Expression.h"

namespace fen {

class BinaryOperation : public Expression {
public:
    BinaryOperation(char op, ExpressionPtr left, ExpressionPtr right)
        : op(op), left(std::move(left)), right(std::move(right)) {}
    Value evaluate(ScriptContext& context) const override;

private:
    char op;
    ExpressionPtr left;
    ExpressionPtr right;
};

}  // namespace fen
