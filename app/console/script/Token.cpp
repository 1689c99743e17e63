/*
 * Words a token for error messages, putting back a variable's "$".
 */
#include "app/console/script/Token.h"

namespace fen {

std::string Token::describe() const {
    if (kind == TokenKind::End) return "end of line";
    if (kind == TokenKind::Variable) return "$" + text;
    return "\"" + text + "\"";
}

}  // namespace fen
