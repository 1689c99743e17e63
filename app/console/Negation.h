#pragma once
// Negation: `-operand`, for numbers, vectors and colours.

#include "app/console/Expression.h"

namespace fen {

class Negation : public Expression {
public:
    explicit Negation(ExpressionPtr operand) : operand(std::move(operand)) {}
    Value evaluate(ScriptContext& context) const override;
    bool isLiteral() const override { return operand->isLiteral(); }

private:
    ExpressionPtr operand;
};

}  // namespace fen
