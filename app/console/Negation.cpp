#include "app/console/Negation.h"

#include "app/console/ValueArithmetic.h"

namespace fen {

Value Negation::evaluate(ScriptContext& context) const { return ValueArithmetic::negate(operand->evaluate(context)); }

}  // namespace fen
