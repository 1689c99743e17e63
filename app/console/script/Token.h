#pragma once
// Token: one piece of a script line as the lexer cuts it.

#include <cstdint>
#include <string>

namespace fen {

enum class TokenKind {
    Word,      // a bare word: letters, digits and '_', not starting with a digit
    Integer,   // a whole number (64-bit), possibly signed
    Float,     // a number with a fraction or an exponent, possibly signed
    String,    // a double-quoted string; `text` holds it with its escapes undone
    Variable,  // $NAME; `text` holds NAME
    Symbol,    // punctuation and operators: . / # : @ [ ] ( ) , + - * = == != < <= > >= ~=
    End,       // the end of the line (or the start of a comment)
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::int64_t integer = 0;
    double number = 0.0;
    // 1-based column of the token's first character in the line, and the column just after it.
    int column = 0;
    int endColumn = 0;
    // Whether white space separates this token from the one before it: the parts of a reference
    // are written together, while values on a line are separated by spaces.
    bool spaceBefore = false;

    bool is(TokenKind k, const char* symbolText) const { return kind == k && text == symbolText; }
    bool isSymbol(const char* symbolText) const { return is(TokenKind::Symbol, symbolText); }
    bool isWord(const char* word) const { return is(TokenKind::Word, word); }
    bool isNumber() const { return kind == TokenKind::Integer || kind == TokenKind::Float; }
    // The token as it reads in messages: "end of line", "\"Bear\"", "$cash", "==".
    std::string describe() const;
};

}  // namespace fen
