/*
 * Keeps a table entry and the argument expressions, which are evaluated afresh at each read.
 */
#pragma once
// SubjectExpression: a subject with its arguments (`pref.int(Cash)`, `clock.ticks`, `str(EXPR)`).

#include <vector>

#include "app/console/values/Expression.h"

namespace fen {

struct SubjectSpec;

class SubjectExpression : public Expression {
public:
    SubjectExpression(const SubjectSpec& spec, std::vector<ExpressionPtr> arguments)
        : spec(spec), arguments(std::move(arguments)) {}
    Value evaluate(ScriptContext& context) const override;
    Place evaluatePlace(ScriptContext& context) const override;

private:
    // A reference, not a copy: the row of the Subjects table must outlive this expression.
    const SubjectSpec& spec;
    std::vector<ExpressionPtr> arguments;
};

}  // namespace fen
