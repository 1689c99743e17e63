/*
 * Lays out and parses text with made-up font metrics, so that each expected position can be worked
 * out by hand. Parsing turns the text into characters with a colour each, handling tags and UTF-8;
 * layout wraps them at spaces and newlines, shrinks the size until the block fits, and places it
 * by its anchor with y growing downwards.
 */
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"

namespace fen::test {

namespace {

// Every character `size / 2` wide, lines `size` high: easy sums.
class EvenMetrics : public FontMetrics {
public:
    // The character does not matter: at size 40 each one, a space included, is 20 wide.
    float advance(char32_t, int size) override { return static_cast<float>(size) / 2.0f; }
    float lineHeight(int size) override { return static_cast<float>(size); }
};

// Picks out one line by the exact y of its glyphs, which works because the line heights here are
// whole numbers. The cast to char suits ASCII text only.
std::string lineOf(const TextBlock& block, float y) {
    std::string s;
    for (const auto& g : block.glyphs)
        if (g.position.y == y) s.push_back(static_cast<char>(g.character));
    return s;
}

TEST(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
    EvenMetrics m;
    // 20 px characters: 10 fit in 200 px.
    TextBlock b = TextLayout::layout("the quick brown fox", 40, {200, 200}, TextAnchor::UpperLeft, {}, m);
    EXPECT_EQ(b.pixelSize, 40);
    ASSERT_EQ(b.lines, 2);
    // "the quick" takes 9 x 20 = 180 of the 200, and "brown" no longer fits behind it. The space
    // at the break leaves no glyph on either line.
    EXPECT_EQ(lineOf(b, 0), "the quick");
    EXPECT_EQ(lineOf(b, 40), "brown fox");
}

TEST(TextLayoutTest, ShrinksWhenTheTextDoesNotFit) {
    EvenMetrics m;
    // Too tall at 40 (three lines of 40 in a box 60 high), and a word too wide to keep whole.
    TextBlock tall = TextLayout::layout("aaaa bbbb cccc", 40, {100, 60}, TextAnchor::UpperLeft, {}, m);
    // The exact size is left open. At 22, for example, "aaaa bbbb" is 9 x 11 = 99 wide and two
    // lines are 44 high, which fits in 100 x 60.
    EXPECT_LT(tall.pixelSize, 40);
    EXPECT_LE(static_cast<float>(tall.lines * tall.pixelSize), 60.0f);
    TextBlock wide = TextLayout::layout("abcdefghijkl", 40, {120, 200}, TextAnchor::UpperLeft, {}, m);
    EXPECT_EQ(wide.lines, 1);
    // Twelve characters of half the size each fit in 120 only up to size 20. The word must shrink
    // to that, not break into a second line.
    EXPECT_LE(12.0f * static_cast<float>(wide.pixelSize) / 2.0f, 120.0f);
    // A box nothing fits in stops at the smallest size instead of vanishing.
    TextBlock tiny = TextLayout::layout("much too long for this", 40, {10, 5}, TextAnchor::UpperLeft, {}, m);
    EXPECT_EQ(tiny.pixelSize, TextLayout::smallestSize);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlock) {
    EvenMetrics m;
    struct Case {
        TextAnchor anchor;
        glm::vec2 first;
    };
    // "ab" is 20 wide and 20 high in a 100 × 60 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},   {TextAnchor::UpperCenter, {40, 0}},   {TextAnchor::UpperRight, {80, 0}},
        {TextAnchor::MiddleLeft, {0, 20}}, {TextAnchor::MiddleCenter, {40, 20}}, {TextAnchor::LowerRight, {80, 40}},
    };
    // The free space is 80 x 40: the centre takes half of it, giving (40, 20), and the lower right
    // all of it, giving (80, 40).
    for (const auto& c : cases) {
        TextBlock b = TextLayout::layout("ab", 20, {100, 60}, c.anchor, {}, m);
        ASSERT_EQ(b.glyphs.size(), 2u);
        EXPECT_EQ(b.glyphs[0].position, c.first) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayoutTest, ColourTagsColourTheirSpanAndOtherTagsAreDropped) {
    Color white{1, 1, 1, 1};
    auto runs = TextLayout::parse("<b>A</b><color=yellow>B</color><color=#FF000080>C</color>D<nope>", white);
    std::u32string chars;
    for (const auto& r : runs) chars.push_back(r.character);
    // Known tags leave no characters behind, but the unknown "<nope>" stays in the text as
    // written.
    EXPECT_EQ(chars, U"ABCD<nope>");
    EXPECT_EQ(runs[0].color, white);
    EXPECT_EQ(runs[1].color, (Color{1, 0.92f, 0.016f, 1}));
    // The last two hex digits are the alpha: 80 is 128 of 255. After the closing tag the colour
    // goes back to the one passed in.
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].color, white);
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenBytes) {
    // The byte FF never occurs in UTF-8. It becomes one replacement character, and reading goes on
    // with the next byte, so the "!" survives.
    auto runs = TextLayout::parse("é×\xff!", {});
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].character, U'é');
    EXPECT_EQ(runs[1].character, U'×');
    EXPECT_EQ(runs[2].character, U'\uFFFD');
    EXPECT_EQ(runs[3].character, U'!');
}

TEST(TextLayoutTest, NewlinesStartLines) {
    EvenMetrics m;
    // The box is wide enough for the whole text, so only the newline can start the second line, at
    // y = 20.
    TextBlock b = TextLayout::layout("one\ntwo", 20, {500, 500}, TextAnchor::UpperLeft, {}, m);
    EXPECT_EQ(b.lines, 2);
    EXPECT_EQ(lineOf(b, 20), "two");
}

}  // namespace

}  // namespace fen::test
