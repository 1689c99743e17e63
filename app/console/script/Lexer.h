#pragma once
// Lexer: cuts one script line into tokens.
//
// `#` starts a comment at the start of the line or after white space (inside a reference, as in
// `/#2`, it is a child index). Strings are in double quotes with \" and \\ as their only escapes.
// A '+' or '-' written after white space and directly before a digit belongs to the number
// (`in -5 5`, `clock -86400`); elsewhere it is an operator (`a - 1`, `a-1`).
// Throws ScriptError naming the column of anything it cannot read.

#include <string_view>
#include <vector>

#include "app/console/script/Token.h"

namespace fen {

class Lexer {
public:
    // The tokens of the line, always ending with one End token.
    static std::vector<Token> tokenize(std::string_view line);

private:
    explicit Lexer(std::string_view line) : line(line) {}

    std::vector<Token> run();
    Token next(bool spaceBefore);
    Token readNumber(std::size_t start);
    Token readString(std::size_t start);
    Token readWord(std::size_t start, TokenKind kind);
    Token readSymbol(std::size_t start);
    bool startsSignedNumber(bool spaceBefore) const;
    char at(std::size_t i) const { return i < line.size() ? line[i] : '\0'; }

    std::string_view line;
    std::size_t pos = 0;
};

}  // namespace fen
