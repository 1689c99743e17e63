#include "platform/scene/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace fen {

namespace {

std::size_t lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// The offset of the first bracket that opens a level deeper than the limit, if any. Brackets inside
// strings do not count.
std::optional<std::size_t> tooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// "line N: " for the first place of the number quoted in the library's message ('1e400'), if found.
std::string numberLine(std::string_view text, std::string_view message) {
    const std::size_t open = message.find('\'');
    const std::size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos || close == open + 1) return "";
    const std::size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string_view::npos ? "" : "line " + std::to_string(lineAt(text, at)) + ": ";
}

}  // namespace

bool JsonFile::read(const std::filesystem::path& file, const std::string& shown, nlohmann::json& out,
                    std::vector<SceneError>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back({shown, "", "", "cannot be read"});
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), shown, out, errors);
}

bool JsonFile::parse(std::string_view text, const std::string& shown, nlohmann::json& out,
                     std::vector<SceneError>& errors) {
    if (auto deep = tooDeep(text, maxJsonDepth)) {
        errors.push_back({shown, "", "",
                          "line " + std::to_string(lineAt(text, *deep)) + ": nested more than " +
                              std::to_string(maxJsonDepth) + " levels deep"});
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back({shown, "", "", "line " + std::to_string(lineAt(text, e.byte)) + ": " + e.what()});
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the double range: the library names the number but not where it stands.
        errors.push_back({shown, "", "", numberLine(text, e.what()) + SceneError::clip(e.what())});
    }
    return false;
}

}  // namespace fen
