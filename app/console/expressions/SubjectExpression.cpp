/*
 * Evaluates the arguments left to right, checks the Word ones, then calls the reader of the table
 * entry.
 */
#include "app/console/expressions/SubjectExpression.h"

#include "app/console/expressions/Subjects.h"
#include "app/console/script/ScriptError.h"

namespace fen {

Value SubjectExpression::evaluate(ScriptContext& context) const {
    std::vector<Value> values;
    // The parser makes as many arguments as the entry has kinds, so one index serves both lists.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        values.push_back(arguments[i]->evaluate(context));
        if (spec.arguments[i] == SubjectArgument::Word && !values.back().isString())
            throw ScriptError(spec.name + " takes a name or a string, not " + values.back().kindName());
    }
    return spec.read(context, values);
}

Place SubjectExpression::evaluatePlace(ScriptContext& context) const {
    return Place{evaluate(context), spec.assign, {}};
}

}  // namespace fen
