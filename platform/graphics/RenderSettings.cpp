/*
 * Names the ambient modes and restores the shared look settings.
 */
#include "platform/graphics/RenderSettings.h"

namespace fen {

const std::vector<std::string>& enumNames(AmbientMode) {
    // Index matches enumerator value: Flat is 2.
    static const std::vector<std::string> names{"skybox", "trilight", "flat"};
    return names;
}

void RenderSettings::reset() {
    sky = nullptr;
    ambient = AmbientMode::Flat;
}

}  // namespace fen
