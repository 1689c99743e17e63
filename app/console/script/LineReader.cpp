/*
 * Gives the parsers one cursor over the tokens of a line. The constructor cuts the whole line
 * first, so a lexing error comes before any parsing. Most checks look with peek() and move on only
 * when the token fits, so fail() can name the token found there. A copy of the line is kept so
 * that textFrom() can return text as it was written.
 */
#include "app/console/script/LineReader.h"

#include "app/console/script/Lexer.h"
#include "app/console/script/ScriptError.h"

namespace fen {

LineReader::LineReader(std::string_view line) : line(line), tokens(Lexer::tokenize(line)) {}

// Looking past the end gives the End token, which the lexer always adds last.
const Token& LineReader::peek(std::size_t ahead) const {
    std::size_t i = index + ahead;
    return i < tokens.size() ? tokens[i] : tokens.back();
}

const Token& LineReader::next() {
    const Token& token = peek();
    // The cursor never leaves the End token, so repeated calls at the end are harmless.
    if (index + 1 < tokens.size()) ++index;
    return token;
}

bool LineReader::attachedSymbol(const char* symbol) const { return peek().isSymbol(symbol) && !peek().spaceBefore; }

void LineReader::expectEnd() {
    if (!atEnd()) fail("the end of the line");
}

void LineReader::expectSymbol(const char* symbol, const char* context) {
    if (!peek().isSymbol(symbol)) fail(std::string("\"") + symbol + "\" " + context);
    next();
}

std::string LineReader::name(const char* what) {
    const Token& token = peek();
    if (token.kind != TokenKind::Word && token.kind != TokenKind::String) fail(what);
    return next().text;
}

std::string LineReader::fileName(const char* what) {
    // A string counts only when it stands alone; with more after it, the raw text is returned,
    // quotes included.
    if (peek().kind == TokenKind::String && peek(1).kind == TokenKind::End) return next().text;
    if (atEnd()) fail(what);
    std::size_t first = index;
    while (!atEnd()) next();
    return textFrom(first);
}

std::string LineReader::keyword(std::initializer_list<const char*> words, const char* what) {
    if (peek().kind == TokenKind::Word)
        for (const char* word : words)
            if (peek().text == word) return next().text;
    std::string choices;
    for (const char* word : words) choices += (choices.empty() ? "" : ", ") + std::string(word);
    fail(std::string(what) + " (" + choices + ")");
}

std::string LineReader::textFrom(std::size_t first) const {
    if (first >= index) return {};
    // Columns are 1-based and endColumn lies just after the token. In "save a/b" with first = 1,
    // begin is 5 and end is 8, giving "a/b".
    std::size_t begin = static_cast<std::size_t>(tokens[first].column - 1);
    std::size_t end = static_cast<std::size_t>(tokens[index - 1].endColumn - 1);
    return line.substr(begin, end - begin);
}

LineReader::Nesting::Nesting(LineReader& reader) : in(reader) {
    // Checked before depth is raised, because a constructor that throws gets no destructor call to
    // lower it again.
    if (in.depth >= maxNesting)
        throw ScriptError("nested more than " + std::to_string(maxNesting) + " levels deep (column " +
                          std::to_string(in.peek().column) + ")");
    ++in.depth;
}

void LineReader::fail(const std::string& expected) const {
    const Token& found = peek();
    throw ScriptError("expected " + expected + ", found " + found.describe() + " (column " +
                      std::to_string(found.column) + ")");
}

}  // namespace fen
