/*
 * Cuts a line from left to right with one shared cursor, pos. Each round of run() skips white
 * space, notes whether there was any, and lets next() choose a reader by the first character; the
 * reader moves pos past what it took. That white space flag decides whether '#' begins a comment
 * and whether a sign belongs to a number. Text that cannot be read throws with its column.
 */
#include "app/console/script/Lexer.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "app/console/script/ScriptError.h"

namespace fen {

namespace {

// The cast matters because isdigit is undefined for negative values, which a plain char can hold
// for bytes above 127.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isWordPart(char c) { return isWordStart(c) || isDigit(c); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string column(std::size_t index) { return " (column " + std::to_string(index + 1) + ")"; }

}  // namespace

// Tokens own copies of their text, so they may outlive the line passed in.
std::vector<Token> Lexer::tokenize(std::string_view line) { return Lexer(line).run(); }

std::vector<Token> Lexer::run() {
    std::vector<Token> tokens;
    while (true) {
        std::size_t before = pos;
        while (pos < line.size() && isSpace(line[pos])) ++pos;
        // The start of the line counts as white space, so a leading '#' is a comment and a leading
        // -5 is one number.
        bool spaceBefore = pos > before || pos == 0;
        if (pos >= line.size() || (line[pos] == '#' && spaceBefore)) {
            Token end;
            end.column = static_cast<int>(pos) + 1;
            end.endColumn = end.column;
            end.spaceBefore = spaceBefore;
            tokens.push_back(end);
            return tokens;
        }
        // next() takes at least one character or throws, so the loop always ends.
        tokens.push_back(next(spaceBefore));
    }
}

Token Lexer::next(bool spaceBefore) {
    std::size_t start = pos;
    char c = line[pos];
    Token token;
    // The sign test has to come before readSymbol, which would take '+' and '-' as operators. So
    // "a -1" gives two tokens, while "a-1" gives three.
    if (isDigit(c) || startsSignedNumber(spaceBefore))
        token = readNumber(start);
    else if (c == '"')
        token = readString(start);
    else if (isWordStart(c))
        token = readWord(start, TokenKind::Word);
    else if (c == '$')
        token = readWord(start, TokenKind::Variable);
    else
        token = readSymbol(start);
    // Stamped after reading because the readers return a fresh Token. For "ab" at the start of a
    // line, column is 1 and endColumn is 3.
    token.column = static_cast<int>(start) + 1;
    token.endColumn = static_cast<int>(pos) + 1;
    token.spaceBefore = spaceBefore;
    return token;
}

bool Lexer::startsSignedNumber(bool spaceBefore) const {
    char c = at(pos);
    return spaceBefore && (c == '+' || c == '-') && isDigit(at(pos + 1));
}

Token Lexer::readNumber(std::size_t start) {
    if (line[pos] == '+' || line[pos] == '-') ++pos;
    bool whole = true;
    while (isDigit(at(pos))) ++pos;
    // The dot is taken only with a digit after it, so "2.x" stays 2, "." and x.
    if (at(pos) == '.' && isDigit(at(pos + 1))) {
        whole = false;
        ++pos;
        while (isDigit(at(pos))) ++pos;
    }
    // An exponent needs a digit, with or without a sign before it. The jump of 2 passes the 'e'
    // and the sign or first digit, and the loop takes the rest.
    if ((at(pos) == 'e' || at(pos) == 'E') &&
        (isDigit(at(pos + 1)) || ((at(pos + 1) == '+' || at(pos + 1) == '-') && isDigit(at(pos + 2))))) {
        whole = false;
        pos += 2;
        while (isDigit(at(pos))) ++pos;
    }
    // A letter or '_' touching the number is an error, not a new word: "12abc" is reported as
    // "12a".
    if (isWordPart(at(pos)))
        throw ScriptError("unreadable number \"" + std::string(line.substr(start, pos - start + 1)) + "\"" +
                          column(start));
    Token token;
    token.text = std::string(line.substr(start, pos - start));
    // from_chars takes no leading '+'.
    std::string_view digits = token.text;
    if (digits.front() == '+') digits.remove_prefix(1);
    if (whole) {
        token.kind = TokenKind::Integer;
        // 9223372036854775807 still fits; one more is out of range and throws.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.integer);
        if (error != std::errc() || end != digits.data() + digits.size())
            throw ScriptError("the number " + token.text + " does not fit in 64 bits" + column(start));
        // Filled for integers too, so number can be read for either kind.
        token.number = static_cast<double>(token.integer);
    } else {
        token.kind = TokenKind::Float;
        token.number = std::strtod(std::string(digits).c_str(), nullptr);
    }
    return token;
}

Token Lexer::readString(std::size_t start) {
    Token token;
    token.kind = TokenKind::String;
    ++pos;
    while (true) {
        if (pos >= line.size()) throw ScriptError("a string is not closed" + column(start));
        char c = line[pos++];
        if (c == '"') return token;
        // The escaped character replaces c and is appended below, so an escaped quote does not
        // close the string. The error column is that of the backslash.
        if (c == '\\') {
            char escaped = at(pos);
            if (escaped != '"' && escaped != '\\')
                throw ScriptError("unknown escape \"\\" + std::string(1, escaped) +
                                  "\" in a string (only \\\" and \\\\)" + column(pos - 1));
            ++pos;
            c = escaped;
        }
        token.text += c;
    }
}

// The "$" is skipped before nameStart is set, so it stays out of the text; "$5" throws.
Token Lexer::readWord(std::size_t start, TokenKind kind) {
    if (kind == TokenKind::Variable) {
        ++pos;
        if (!isWordStart(at(pos))) throw ScriptError("\"$\" must be followed by a name" + column(start));
    }
    std::size_t nameStart = pos;
    while (isWordPart(at(pos))) ++pos;
    Token token;
    token.kind = kind;
    token.text = std::string(line.substr(nameStart, pos - nameStart));
    return token;
}

Token Lexer::readSymbol(std::size_t start) {
    static constexpr std::string_view pairs[] = {"==", "!=", "<=", ">=", "~="};
    static constexpr std::string_view singles = "./#:@[](),+-*=<>";
    Token token;
    token.kind = TokenKind::Symbol;
    std::string_view two = line.substr(pos, 2);
    // Pairs go first, or "<=" would be cut into "<" and "=". '!' and '~' are not among the
    // singles, so alone they throw.
    for (std::string_view pair : pairs)
        if (two == pair) {
            token.text = std::string(pair);
            pos += 2;
            return token;
        }
    if (singles.find(line[pos]) == std::string_view::npos)
        throw ScriptError("unexpected character '" + std::string(1, line[pos]) + "'" + column(start));
    token.text = std::string(1, line[pos++]);
    return token;
}

}  // namespace fen
