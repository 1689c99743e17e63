/*
 * Checks that Log shortens very long lines, marks the cut, and leaves lines up to the limit
 * untouched. Recording and echo are static switches, so the test sets them first and restores them
 * at the end for the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Log.h"

namespace fen {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A line that quotes a stored megabyte stays short; ordinary lines stay whole.
TEST(Log, LinesBeyondTwoThousandBytesAreCut) {
    // The longest value counts bytes of the kept line; 2100 leaves room for the 2000 bytes of text
    // plus the note about what was dropped.
    struct Case {
        std::string line;
        std::size_t longest;
        bool whole;
    };
    const Case cases[] = {
        {"LastChestOpen \"" + std::string(1 << 20, '7') + "\" is not a time stamp", 2100, false},
        {std::string(2000, 'a'), 2000, true},
        // Two-byte characters across the cut are never split.
        {std::string(1999, 'a') + repeated("\xc3\xa9", 1000), 2100, false},
    };
    Log::setEcho(false);
    Log::setRecording(true);
    for (const Case& c : cases) {
        Log::clear();
        Log::warning(c.line);
        ASSERT_EQ(Log::lines().size(), 1u);
        const std::string kept = Log::lines().front();
        EXPECT_LE(kept.size(), c.longest);
        EXPECT_EQ(kept == c.line, c.whole);
        if (!c.whole) {
            EXPECT_NE(kept.find("more bytes)"), std::string::npos);
            // None of the inputs contains dots, so the first "..." is the cut mark. In the third
            // case a two-byte character fills bytes 1999 and 2000, counted from zero, so a plain
            // cut at 2000 would leave its lead byte 0xc3 just before the mark.
            const std::size_t cut = kept.find("...");
            EXPECT_NE(static_cast<unsigned char>(kept[cut - 1]), 0xc3) << "a character split at the cut";
        }
    }
    Log::clear();
    Log::setRecording(false);
    Log::setEcho(true);
}

}  // namespace
}  // namespace fen
