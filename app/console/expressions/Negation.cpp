/*
 * Evaluates the operand once, then negates the result for each sign: - - 3 goes 3, -3, 3.
 */
#include "app/console/expressions/Negation.h"

#include "app/console/values/ValueArithmetic.h"

namespace fen {

Value Negation::evaluate(ScriptContext& context) const {
    Value value = operand->evaluate(context);
    for (long i = 0; i < times; ++i) value = ValueArithmetic::negate(value);
    return value;
}

}  // namespace fen
