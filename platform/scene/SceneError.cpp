#include "platform/scene/SceneError.h"

namespace fen {

namespace {

// Each object name in a path is cut as a value is; the path itself keeps every level.
std::string clippedPath(std::string_view path) {
    std::string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        shown += SceneError::clip(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return shown;
        shown += '/';
        start = slash + 1;
    }
}

}  // namespace

std::string SceneError::format() const {
    std::string line = file;
    if (!objectPath.empty()) line += ": " + clippedPath(objectPath);
    if (!field.empty()) line += ": " + field;
    return line + ": " + message;
}

std::string SceneError::clip(std::string_view value) {
    constexpr std::size_t longest = 80;
    if (value.size() <= longest) return std::string(value);
    std::size_t cut = longest - 3;
    // Never split a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return std::string(value.substr(0, cut)) + "...";
}

}  // namespace fen
