/*
 * Checks both outcomes of parsing a command line: a filled CommandLine, or a message string for
 * arguments that are refused. The first test takes valid argument lists through the parsed helper
 * and looks at the mode and options. The second runs a table of bad lists and looks at the
 * message's text.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fen {
namespace {

// A refusal is recorded as a failure and a default CommandLine returned, so the test goes on to
// its other checks where std::get would throw.
CommandLine parsed(std::vector<std::string> args) {
    auto result = CommandLine::parse(args);
    EXPECT_TRUE(std::holds_alternative<CommandLine>(result));
    return std::holds_alternative<CommandLine>(result) ? std::get<CommandLine>(result) : CommandLine{};
}

TEST(CommandLine, ModesAndTheirOptions) {
    EXPECT_EQ(parsed({}).mode, CommandLine::Mode::Play);
    CommandLine headless = parsed({"--headless", "--seconds", "2.5", "--dt", "0.02", "--data-dir", "/tmp/x"});
    EXPECT_EQ(headless.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(headless.seconds, 2.5);
    EXPECT_EQ(headless.dt, 0.02);
    EXPECT_EQ(headless.dataDir, std::filesystem::path("/tmp/x"));
    // A repeated --script adds to the list instead of replacing the earlier one.
    CommandLine scripts = parsed({"--script", "a.scn", "--script", "b.scn", "--window"});
    EXPECT_EQ(scripts.mode, CommandLine::Mode::Scripts);
    EXPECT_EQ(scripts.scripts.size(), 2u);
    EXPECT_TRUE(scripts.window);
    // A script run takes a size only together with --window; the table below has the same option
    // refused without it.
    CommandLine drawn = parsed({"--script", "a.scn", "--window", "--width", "800", "--height", "600"});
    EXPECT_EQ(drawn.windowOptions.width, 800);
    EXPECT_EQ(drawn.windowOptions.height, 600);
    CommandLine window = parsed({"--width", "800", "--height", "600", "--fullscreen", "--mute"});
    EXPECT_EQ(window.windowOptions.width, 800);
    EXPECT_TRUE(window.windowOptions.sizeGiven);
    EXPECT_TRUE(window.windowOptions.fullscreen && window.windowOptions.mute);
    EXPECT_FALSE(window.windowOptions.allAds);
    EXPECT_TRUE(parsed({"--ads", "all"}).windowOptions.allAds);
    // Arguments arrive already split, so a space inside a file name must survive.
    CommandLine exporting = parsed({"--export-save", "my save.fen", "--data-dir", "/tmp/x"});
    EXPECT_EQ(exporting.mode, CommandLine::Mode::ExportSave);
    EXPECT_EQ(exporting.saveFile, std::filesystem::path("my save.fen"));
    EXPECT_EQ(parsed({"--import-save", "in.fen"}).mode, CommandLine::Mode::ImportSave);
}

TEST(CommandLine, BadArgumentsGetOneLineNamingThem) {
    struct Case {
        std::vector<std::string> args;
        // Text the message must contain: the bad value in some cases, such as abc for --dt, and
        // the option itself in the others, such as --script with nothing after it.
        const char* named;
    };
    for (const Case& c :
         {Case{{"--bogus"}, "--bogus"}, Case{{"--dt", "abc"}, "abc"}, Case{{"--seconds", "-1"}, "-1"},
          Case{{"--seconds"}, "--seconds"}, Case{{"--script"}, "--script"}, Case{{"--width", "0"}, "--width"},
          Case{{"--headless", "--check-scenes"}, "--check-scenes"}, Case{{"--window"}, "--window"},
          Case{{"--headless", "--mute"}, "--mute"}, Case{{"--script", "a.scn", "--width", "800"}, "--width"},
          Case{{"--script", "a.scn", "--window", "--mute"}, "--mute"}, Case{{"--ads"}, "--ads"},
          Case{{"--ads", "banner"}, "--ads"}, Case{{"--headless", "--ads", "all"}, "--ads"},
          Case{{"--script", "a.scn", "--window", "--ads", "all"}, "--ads"}, Case{{"--export-save"}, "--export-save"},
          Case{{"--import-save", ""}, "--import-save"},
          Case{{"--export-save", "a", "--import-save", "b"}, "--import-save"}}) {
        auto result = CommandLine::parse(c.args);
        // Stops the test here, because reading the string below would throw if the parse had
        // succeeded. The streamed text tells which case it was.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.named;
        const std::string& message = std::get<std::string>(result);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        // This rules out a trailing line break too, so ending the line is left to whoever prints
        // the message.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace fen
