/*
 * Evaluates the operand once, then applies ValueArithmetic::negate to the result `times` times in
 * a row.
 */
#include "app/console/Negation.h"

#include "app/console/ValueArithmetic.h"

namespace fen {

Value Negation::evaluate(ScriptContext& context) const {
    Value value = operand->evaluate(context);
    for (long i = 0; i < times; ++i) value = ValueArithmetic::negate(value);
    return value;
}

}  // namespace fen
