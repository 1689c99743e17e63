#pragma once
// ReferenceExpression: a reference into the loaded scene, resolved each time it is evaluated.

#include "app/console/references/Reference.h"
#include "app/console/values/Expression.h"

namespace fen {

class ReferenceExpression : public Expression {
public:
    explicit ReferenceExpression(Reference reference) : reference(std::move(reference)) {}
    Value evaluate(ScriptContext& context) const override { return evaluatePlace(context).value; }
    Place evaluatePlace(ScriptContext& context) const override;
    // A lone type name (`Bear`) may be meant as a word: an enum value's name.
    std::optional<std::string> bareWord() const override;

private:
    Reference reference;
};

}  // namespace fen
