/*
 * Turns a marked-up UTF-8 string into coloured glyphs at pixel positions. layout() has parse()
 * decode the bytes and apply the tags, giving one run per character to show, then calls wrap() at
 * falling sizes until the lines fit or the floor is reached. Lines refer to runs by index, so the
 * runs must not change while lines are in use. Widths depend on the size, so each attempt measures
 * everything again through the caller's FontMetrics.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace fen {

namespace {

// The lead byte's high bits give the number of continuation bytes, and each of those adds six
// bits. For 0xC3 0xA9, `extra` is 1, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
std::vector<char32_t> decode(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto byte = static_cast<unsigned char>(s[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, before the loop below could
        // read past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad continuation byte only the lead is skipped, so a good character right behind
        // it is still decoded.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::optional<Color> namedColor(const std::string& name) {
    static const std::map<std::string, Color> names{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
    };
    if (!name.empty() && name[0] == '#' && (name.size() == 7 || name.size() == 9)) {
        auto hex = [&](std::size_t at) {
            return static_cast<float>(std::stoi(name.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Must come before hex(): std::stoi throws when it finds no digit, and would quietly read
        // "1g" as 1.
        for (std::size_t i = 1; i < name.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        return Color{hex(1), hex(3), hex(5), name.size() == 9 ? hex(7) : 1.0f};
    }
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// A markup tag at `at` (which holds '<'): its length, and what it does to the colour stack.
std::size_t readTag(const std::vector<char32_t>& text, std::size_t at, std::vector<Color>& colours) {
    std::size_t end = at + 1;
    std::string tag;
    // At most 39 characters are read as a tag, so a lone '<' does not scan the whole text. Another
    // '<' also ends the attempt.
    while (end < text.size() && text[end] != '>' && text[end] != '<' && end - at < 40) {
        if (text[end] > 0x7F) return 0;
        tag.push_back(static_cast<char>(text[end]));
        ++end;
    }
    // Zero means "not a tag": parse() then shows the '<' as an ordinary character.
    if (end >= text.size() || text[end] != '>') return 0;
    std::string lowered;
    for (char c : tag) lowered.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lowered.rfind("color=", 0) == 0) {
        std::string value = tag.substr(6);
        std::erase(value, '"');
        std::string lowerValue = lowered.substr(6);
        std::erase(lowerValue, '"');
        // With nothing after "color=", value[0] reads the string's terminator, the lookup fails
        // and the tag stays as text.
        auto c = namedColor(value[0] == '#' ? value : lowerValue);
        if (!c) return 0;
        colours.push_back(*c);
    } else if (lowered == "/color") {
        // The bottom entry is the text's own colour and is never popped, so colours.back() is
        // valid even after stray closing tags.
        if (colours.size() > 1) colours.pop_back();
    } else if (!(lowered == "b" || lowered == "/b" || lowered == "i" || lowered == "/i" ||
                 lowered.rfind("size=", 0) == 0 || lowered == "/size")) {
        return 0;
    }
    return end - at + 1;
}

struct Line {
    std::size_t begin, end;
    float width;
};

// Greedy wrapping into half-open ranges of runs. With a width of 50 and 10 per character, "aaa
// bbb" overflows at the second b: the line {0, 3} of width 30 is closed at the space, and the next
// starts at 4.
std::vector<Line> wrap(const std::vector<TextLayout::Run>& runs, int size, float width, FontMetrics& metrics) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = SIZE_MAX;
    float x = 0.0f, widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        char32_t c = runs[i].character;
        if (c == '\n') {
            lines.push_back({begin, i, x});
            begin = i + 1;
            x = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        float a = metrics.advance(c, size);
        if (c == ' ') {
            lastSpace = i;
            widthAtSpace = x;
        }
        // A space never forces a break, and `i > begin` leaves at least one character on each
        // line, however narrow the box.
        if (x + a > width && i > begin && c != ' ') {
            if (lastSpace != SIZE_MAX && lastSpace > begin) {
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i, x});
                begin = i;
            }
            x = 0.0f;
            // The part of the word already passed moves to the new line, so its width is measured
            // again. After a break inside a word this loop has nothing to do.
            for (std::size_t k = begin; k < i; ++k) x += metrics.advance(runs[k].character, size);
            lastSpace = SIZE_MAX;
        }
        x += a;
    }
    // Always added, so empty text has one empty line and a final '\n' opens another.
    lines.push_back({begin, runs.size(), x});
    // Trailing spaces take no room at the end of a line.
    for (auto& line : lines) {
        while (line.end > line.begin && runs[line.end - 1].character == ' ') {
            line.width -= metrics.advance(' ', size);
            --line.end;
        }
    }
    return lines;
}

// A line that starts right after something other than a space or newline was cut inside a word.
// layout() takes that as a reason to shrink.
bool breaksWords(const std::vector<TextLayout::Run>& runs, const std::vector<Line>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::size_t cut = lines[i].begin;
        if (cut > 0 && cut < runs.size() && runs[cut - 1].character != ' ' && runs[cut - 1].character != '\n' &&
            runs[cut].character != ' ')
            return true;
    }
    return false;
}

}  // namespace

std::vector<TextLayout::Run> TextLayout::parse(const std::string& text, const Color& color) {
    std::vector<char32_t> chars = decode(text);
    std::vector<Color> colours{color};
    std::vector<Run> runs;
    runs.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '<') {
            if (std::size_t length = readTag(chars, i, colours)) {
                // Stops on the '>', and the loop's own step moves past it.
                i += length - 1;
                continue;
            }
        }
        // Dropped so that "\r\n" makes one line break.
        if (chars[i] == '\r') continue;
        Color c = colours.back();
        c.a *= color.a;
        runs.push_back({chars[i] == '\t' ? U' ' : chars[i], c});
    }
    return runs;
}

TextBlock TextLayout::layout(const std::string& text, int pixelSize, glm::vec2 box, TextAnchor alignment,
                             const Color& color, FontMetrics& metrics) {
    std::vector<Run> runs = parse(text, color);
    int size = std::max(pixelSize, 1);
    std::vector<Line> lines;
    for (;;) {
        lines = wrap(runs, size, box.x, metrics);
        float height = metrics.lineHeight(size) * static_cast<float>(lines.size());
        bool fits = height <= box.y + 0.5f && !breaksWords(runs, lines);
        if (fits || size <= smallestSize) break;
        // Shrinks by about a tenth, rounded down: 24, 21, 18, 16 and so on to smallestSize. A
        // request already at or below that size is laid out once, as asked.
        size = std::max(smallestSize, std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.9f)));
    }
    TextBlock block;
    block.pixelSize = size;
    block.lines = static_cast<int>(lines.size());
    float lineHeight = metrics.lineHeight(size);
    float total = lineHeight * static_cast<float>(lines.size());
    // The anchor's number is read as row × 3 + column: 5 gives row 1 (middle) and column 2
    // (right).
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = row == 0 ? 0.0f : row == 1 ? (box.y - total) * 0.5f : box.y - total;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        float y = top + lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Only the stored position is rounded to whole pixels; `x` keeps its fraction, so
            // rounding errors do not add up along the line.
            block.glyphs.push_back({runs[i].character, {std::round(x), std::round(y)}, runs[i].color});
            x += metrics.advance(runs[i].character, size);
        }
    }
    return block;
}

}  // namespace fen
