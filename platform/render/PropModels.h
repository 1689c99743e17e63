#pragma once
// PropModels: everything that is not an animal: the primitives (cube, sphere, cylinder, cone, plane,
// terrain), the world's trees, rocks and bushes, the tufts and drifts that cover the ground, and the items (coin, flag,
// finish line, plant, ghost, power item, delivery zone). Sizes follow the primitives: a unit cube, a plane of 1 × 1.

#include <optional>
#include <string_view>

#include "platform/render/Model.h"

namespace fen {

class PropModels {
public:
    static std::optional<Model> build(std::string_view name);
};

}  // namespace fen
