/*
 * Checks how a console line is cut into tokens and which column is blamed when it cannot be. cut()
 * flattens the token list to one string, so a table row can show kind, text and spacing together.
 */
#include <gtest/gtest.h>

#include "app/console/script/Lexer.h"
#include "app/console/script/ScriptError.h"

namespace fen::test {
namespace {

// Each token as kind letter + text: W word, I integer, F float, S string, V variable, Y symbol.
std::string cut(const std::string& line) {
    std::string out;
    for (const Token& t : Lexer::tokenize(line)) {
        // The End token has no letter in the list below, so the loop must stop before looking one
        // up. A blank or comment line therefore gives an empty string.
        if (t.kind == TokenKind::End) break;
        // Indexed by the enum's numeric value, so the letters must stay in the order of TokenKind.
        const char* kinds = "WIFSVY";
        // An underscore marks a space before the token; the first token of a line gets it too.
        out += (out.empty() ? "" : " ") + std::string(1, kinds[static_cast<int>(t.kind)]) + (t.spaceBefore ? "_" : "") +
               t.text;
    }
    return out;
}

// A sign joins the number when there is a space before it and none after: "in -5" gives I_-5, but
// "a - 1" and "a-1" give a separate minus. A # right after a slash is a symbol, and inside a
// string it is plain text.
TEST(LexerTest, CutsLinesIntoTokens) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect pref.int(Cash) == 250", "W_expect W_pref Y. Wint Y( WCash Y) Y_== I_250"},
        {"GameplayHandlerScript.activeLevel/#1/#0:EnemyScript.health",
         "W_GameplayHandlerScript Y. WactiveLevel Y/ Y# I1 Y/ Y# I0 Y: WEnemyScript Y. Whealth"},
        {"teleport $p $a.position + (12, 0.5, -3)", "W_teleport V_p V_a Y. Wposition Y_+ Y_( I12 Y, F_0.5 Y, I_-3 Y)"},
        {"@\"Family Cub\" ~= <= >= != < >", "Y_@ SFamily Cub Y_~= Y_<= Y_>= Y_!= Y_< Y_>"},
        {"clock +0.01", "W_clock F_+0.01"},
        {"in -5 5", "W_in I_-5 I_5"},
        {"a - 1 a-1", "W_a Y_- I_1 W_a Y- I1"},
        {"x 1e3 2.5E-2", "W_x F_1e3 F_2.5E-2"},
        {"/#2 # a comment /#1", "Y_/ Y# I2"},
        {"# only a comment", ""},
        {"  ", ""},
        {"s \"say \\\"hi\\\" \\\\ #1\"", "W_s S_say \"hi\" \\ #1"},
        {"n 639079632000000000", "W_n I_639079632000000000"},
    };
    for (const auto& [line, tokens] : cases) EXPECT_EQ(cut(line), tokens) << line;
}

// An unclosed string is reported at its opening quote, column 7, but a bad escape at its
// backslash, column 9.
TEST(LexerTest, NamesTheColumnOfWhatItCannotRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"set x \"open", "a string is not closed (column 7)"},
        {"set x \"a\\n\"", "unknown escape \"\\n\" in a string (only \\\" and \\\\) (column 9)"},
        {"expect a % 2", "unexpected character '%' (column 10)"},
        {"clock 99999999999999999999", "the number 99999999999999999999 does not fit in 64 bits (column 7)"},
        {"frames 3x", "unreadable number \"3x\" (column 8)"},
        {"let $ = 1", "\"$\" must be followed by a name (column 5)"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Lexer::tokenize(line);
            ADD_FAILURE() << line << " was read";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), message) << line;
        }
    }
}

}  // namespace
}  // namespace fen::test
