/*
 * Rewrites a line in one pass from left to right: ordinary characters are copied, and a complete
 * tag is swapped for what tag() returns, an escape sequence for a terminal or an empty string for
 * plain output. Open colours are kept on a stack, so a closing tag can bring back the colour
 * around it. That state lives in a Rewriter made for one line, so no colour carries over to the
 * next line.
 */
#include "platform/runtime/TerminalText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace fen {

namespace {

constexpr std::string_view reset = "\x1b[0m";

// The terminal's own colours for the named ones; orange and brown have none and take yellow.
std::optional<std::string> namedColour(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> names{{
        {"black", "30"},
        {"red", "31"},
        {"green", "32"},
        {"yellow", "33"},
        {"blue", "34"},
        {"magenta", "35"},
        {"cyan", "36"},
        {"white", "37"},
        {"grey", "90"},
        {"gray", "90"},
        {"lime", "92"},
        {"orange", "33"},
        {"brown", "33"},
        {"purple", "35"},
    }};
    for (const auto& [known, code] : names)
        if (name == known) return std::string(code);
    return std::nullopt;
}

// Expects a hex digit, which hexColour has already checked: 'F' gives 5 + 10 = 15.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// #RRGGBB or #RRGGBBAA as a 24-bit colour (the alpha is dropped).
std::optional<std::string> hexColour(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (!std::all_of(value.begin() + 1, value.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::string code = "38;2";
    // Reads three pairs, at 1, 3 and 5, and so never reaches an alpha pair at 7: #FF8000 becomes
    // 38;2;255;128;0.
    for (std::size_t at = 1; at < 7; at += 2)
        code += ";" + std::to_string(hexDigit(value[at]) * 16 + hexDigit(value[at + 1]));
    return code;
}

std::optional<std::string> colourCode(std::string value) {
    // Quotes go first, so color="red" and color=red mean the same.
    std::erase(value, '"');
    if (!value.empty() && value.front() == '#') return hexColour(value);
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return namedColour(value);
}

std::string sgr(std::string_view codes) { return "\x1b[" + std::string(codes) + "m"; }

class Rewriter {
public:
    explicit Rewriter(bool colour) : colour(colour) {}

    std::string run(std::string_view line) {
        std::string out;
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == '<') {
                std::size_t close = line.find('>', i);
                std::size_t nextOpen = line.find('<', i + 1);
                // Another '<' before the next '>' means that this one is plain text: in "1 < 2
                // <b>" the first is copied and the second starts a tag. With no later '<',
                // nextOpen is npos, the largest value, and the test passes.
                if (close != std::string_view::npos && close < nextOpen) {
                    if (auto replaced = tag(line.substr(i + 1, close - i - 1))) {
                        out += *replaced;
                        i = close + 1;
                        continue;
                    }
                }
            }
            out += line[i++];
        }
        // Ends a style whose closing tag is missing; a line that got no escape stays without one.
        if (colour && styled) out += reset;
        return out;
    }

private:
    // What a tag becomes; nothing when it is not markup.
    std::optional<std::string> tag(std::string_view text) {
        std::string lowered(text);
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lowered.rfind("color=", 0) == 0) {
            auto code = colourCode(std::string(text.substr(6)));
            if (!code) return std::nullopt;
            colours.push_back(*code);
            return style(sgr(*code));
        }
        if (lowered == "/color") {
            // A closing tag with no open colour is accepted and gives 39, the default text colour.
            if (!colours.empty()) colours.pop_back();
            return style(sgr(colours.empty() ? "39" : colours.back()));
        }
        if (lowered == "b") return style(sgr("1"));
        if (lowered == "/b") return style(sgr("22"));
        if (lowered == "i") return style(sgr("3"));
        if (lowered == "/i") return style(sgr("23"));
        // An empty string drops the tag, while nullopt below leaves it in the text.
        if (lowered.rfind("size=", 0) == 0 || lowered == "/size") return std::string();
        return std::nullopt;
    }

    std::string style(std::string escape) {
        if (!colour) return {};
        styled = true;
        return escape;
    }

    bool colour;
    bool styled = false;
    std::vector<std::string> colours;
};

}  // namespace

std::string TerminalText::forTerminal(std::string_view line) { return Rewriter(true).run(line); }

std::string TerminalText::plain(std::string_view line) { return Rewriter(false).run(line); }

}  // namespace fen
