/*
 * Evaluates both operands, left before right, and hands the two values to ValueArithmetic. An
 * operator other than '+' or '-' multiplies.
 */
#include "app/console/BinaryOperation.h"

#include "app/console/ValueArithmetic.h"

namespace fen {

Value BinaryOperation::evaluate(ScriptContext& context) const {
    Value a = left->evaluate(context);
    Value b = right->evaluate(context);
    switch (op) {
        case '+': return ValueArithmetic::add(a, b);
        case '-': return ValueArithmetic::subtract(a, b);
        default: return ValueArithmetic::multiply(a, b);
    }
}

}  // namespace fen
