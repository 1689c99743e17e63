#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/TerminalText.h"

namespace fen::test {
namespace {

struct Case {
    const char* line;
    const char* terminal;  // as a colour terminal shows it
    const char* plain;     // anywhere else
};

TEST(TerminalText, MarkupBecomesTheTerminalsColoursOrGoes) {
    const Case cases[] = {
        {"no markup", "no markup", "no markup"},
        {"<color=yellow>Current Level: </color>5", "\x1b[33mCurrent Level: \x1b[39m5\x1b[0m", "Current Level: 5"},
        {"<color=cyan>a</color> <color=red>b</color>", "\x1b[36ma\x1b[39m \x1b[31mb\x1b[39m\x1b[0m", "a b"},
        // Colour names and tags in any case, names in quotes, as the screens read them.
        {"<COLOR=\"Yellow\">x</Color>", "\x1b[33mx\x1b[39m\x1b[0m", "x"},
        // Hexadecimal colours in 24 bits, the alpha dropped.
        {"<color=#FF8000>hot</color>", "\x1b[38;2;255;128;0mhot\x1b[39m\x1b[0m", "hot"},
        {"<color=#00ff0080>half</color>", "\x1b[38;2;0;255;0mhalf\x1b[39m\x1b[0m", "half"},
        // A colour inside another returns to the outer one.
        {"<color=red>a<color=blue>b</color>c</color>", "\x1b[31ma\x1b[34mb\x1b[31mc\x1b[39m\x1b[0m", "abc"},
        {"<b>bold</b> <i>it</i> <size=40>big</size>", "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m big\x1b[0m",
         "bold it big"},
        // An unclosed colour is ended at the end of the line, so the next line starts plain.
        {"<color=green>left open", "\x1b[32mleft open\x1b[0m", "left open"},
        // What is not markup stays as written.
        {"a < b > c", "a < b > c", "a < b > c"},
        {"<colour=red>x", "<colour=red>x", "<colour=red>x"},
        {"<color=nosuch>x</color>", "<color=nosuch>x\x1b[39m\x1b[0m", "<color=nosuch>x"},
        {"<color=#12345>x", "<color=#12345>x", "<color=#12345>x"},
        {"<color=red<b>>x", "<color=red\x1b[1m>x\x1b[0m", "<color=red>x"},
        {"1 <2> 3", "1 <2> 3", "1 <2> 3"},
        {"unfinished <color=red", "unfinished <color=red", "unfinished <color=red"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalText::forTerminal(c.line), c.terminal) << c.line;
        EXPECT_EQ(TerminalText::plain(c.line), c.plain) << c.line;
    }
}

TEST(TerminalText, TheLogKeepsTheMarkupItWasGiven) {
    Log::setEcho(false);
    Log::setRecording(true);
    Log::clear();
    Log::info("<color=yellow>Current Level: </color>7");
    EXPECT_EQ(Log::count("<color=yellow>Current Level: </color>7"), 1u);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines().front(), "<color=yellow>Current Level: </color>7");
    Log::clear();
    Log::setRecording(false);
    Log::setEcho(true);
}

}  // namespace
}  // namespace fen::test
