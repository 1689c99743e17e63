#pragma once
// Light: a light of the scene (the sun is a directional one); the game changes its colour.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

enum class LightType { Directional, Point };
const std::vector<std::string>& enumNames(LightType);

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;

    static void reflect(Reflection<Light>& r);
};

}  // namespace fen
