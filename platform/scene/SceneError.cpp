#include "platform/scene/SceneError.h"

namespace fen {

std::string SceneError::format() const {
    std::string line = file;
    if (!objectPath.empty()) line += ": " + objectPath;
    if (!field.empty()) line += ": " + field;
    return line + ": " + message;
}

}  // namespace fen
