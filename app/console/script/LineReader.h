#pragma once
// LineReader: walks the tokens of one script line for the command and expression parsers, and
// words their syntax errors: what was expected, what was found and at which column.

#include <string>
#include <string_view>
#include <vector>

#include "app/console/script/Token.h"

namespace fen {

class LineReader {
public:
    // Throws ScriptError when the line cannot be cut into tokens.
    explicit LineReader(std::string_view line);

    const Token& peek(std::size_t ahead = 0) const;
    const Token& next();
    bool atEnd() const { return peek().kind == TokenKind::End; }
    // True when the next token is that symbol written directly after the previous one.
    bool attachedSymbol(const char* symbol) const;

    // Throws unless the line has ended.
    void expectEnd();
    // Consumes the symbol or throws "expected ..., found ...".
    void expectSymbol(const char* symbol, const char* context);
    // A bare word or a string (keys, names, words of a command).
    std::string name(const char* what);
    // A file name: a string, or the rest of the line as written (`screenshot shots/menu.png`).
    std::string fileName(const char* what);
    // One of the given bare words.
    std::string keyword(std::initializer_list<const char*> words, const char* what);

    // The line's text from the start of token `first` to the end of the last token read.
    std::string textFrom(std::size_t first) const;
    std::size_t position() const { return index; }

    [[noreturn]] void fail(const std::string& expected) const;

    // Parentheses, brackets and subject arguments nest this deep at most; the parsers hold one of
    // these for each level they enter, so a line of ten thousand "(" is an error, not a stack overflow.
    static constexpr int maxNesting = 64;
    class Nesting {
    public:
        explicit Nesting(LineReader& in);
        ~Nesting() { --in.depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        LineReader& in;
    };

private:
    std::string line;
    std::vector<Token> tokens;
    std::size_t index = 0;
    int depth = 0;
};

}  // namespace fen
