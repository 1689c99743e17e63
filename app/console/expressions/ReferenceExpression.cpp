/*
 * Hands the reference to the resolver, and offers a lone type name as a word too.
 */
#include "app/console/expressions/ReferenceExpression.h"

#include "app/console/references/ReferenceResolver.h"

namespace fen {

Place ReferenceExpression::evaluatePlace(ScriptContext& context) const {
    return ReferenceResolver::resolve(reference, context);
}

std::optional<std::string> ReferenceExpression::bareWord() const {
    // Bear gives a word; Bear.x and Bear@Den do not.
    if (reference.head.kind != ReferenceHead::Kind::Type || !reference.steps.empty()) return std::nullopt;
    return reference.head.type;
}

}  // namespace fen
