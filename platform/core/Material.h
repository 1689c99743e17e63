#pragma once
// Material: a named surface look (colour, texture, texture offset). Sky materials are materials too.

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

namespace fen {

class Material : public Asset {
public:
    using Asset::Asset;
    Color color;
    std::string texture;
    glm::vec2 mainTextureOffset{0.0f};
};

}  // namespace fen
