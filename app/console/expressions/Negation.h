#pragma once
// Negation: `-operand`, for numbers, vectors and colours; `- - x` is one negation applied twice, in
// a loop, so a long run of signs needs no recursion.

#include "app/console/values/Expression.h"

namespace fen {

class Negation : public Expression {
public:
    Negation(ExpressionPtr operand, long times) : operand(std::move(operand)), times(times) {}
    Value evaluate(ScriptContext& context) const override;
    bool isLiteral() const override { return operand->isLiteral(); }

private:
    ExpressionPtr operand;
    long times;
};

}  // namespace fen
