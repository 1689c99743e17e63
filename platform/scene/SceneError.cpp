#include "platform/scene/SceneError.h"

namespace fen {

std::string SceneError::format() const {
    std::string line = file;
    if (!objectPath.empty()) line += ": " + objectPath;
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
