/*
 * Tells callers which bare word, if any, a literal came from.
 */
#include "app/console/expressions/Literal.h"

namespace fen {

std::optional<std::string> Literal::bareWord() const {
    if (word.empty()) return std::nullopt;
    return word;
}

}  // namespace fen
