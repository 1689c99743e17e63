/*
 * Folds the chain from the left into one running result: 10 - 4 + 1 goes 10, 6, 7.
 */
#include "app/console/expressions/BinaryOperation.h"

#include "app/console/values/ValueArithmetic.h"

namespace fen {

Value BinaryOperation::evaluate(ScriptContext& context) const {
    Value result = first->evaluate(context);
    for (const auto& [op, operand] : rest) {
        Value next = operand->evaluate(context);
        switch (op) {
            case '+': result = ValueArithmetic::add(result, next); break;
            case '-': result = ValueArithmetic::subtract(result, next); break;
            // The parser appends only +, - and *, so what is left here is *.
            default: result = ValueArithmetic::multiply(result, next); break;
        }
    }
    return result;
}

}  // namespace fen
