/*
 * Names the light types and registers the light's fields for reflection.
 */
#include "platform/graphics/Light.h"

namespace fen {

const std::vector<std::string>& enumNames(LightType) {
    // Follows enumerator order: Point is 1.
    static const std::vector<std::string> names{"Directional", "Point"};
    return names;
}

void Light::reflect(Reflection<Light>& r) {
    r.field("type", &Light::type).field("color", &Light::color).field("intensity", &Light::intensity);
}

}  // namespace fen
