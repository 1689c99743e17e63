#pragma once
// Renderer: draws its object as a simple mesh ("cube", "sphere", "wolf", ... — the window's mesh
// table) with a material. The texture offset belongs to this renderer, so scrolling one surface
// leaves others with the same material alone.

#include <glm/glm.hpp>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Material.h"

namespace fen {

class Renderer : public Component {
public:
    std::string mesh = "cube";
    Ref<Material> material;
    glm::vec2 mainTextureOffset{0.0f};

    static void reflect(Reflection<Renderer>& r);
};

}  // namespace fen
