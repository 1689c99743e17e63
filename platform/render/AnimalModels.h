#pragma once
// AnimalModels: the wolves, the cub and the hunted species as low-poly four-legged models built from
// a few balls, cones and cylinders. Species differ in proportions, ears, tails, horns and antlers, and
// in their default colour; the five wolves differ by their materials.

#include <optional>
#include <string_view>

#include "platform/render/Model.h"

namespace fen {

class AnimalModels {
public:
    // The model for an animal name ("wolf", "cub", "rabbit", "fox", "deer", "ibex", "sheep", "bear",
    // "moose", "pig"), or nothing for another name.
    static std::optional<Model> build(std::string_view name);
};

}  // namespace fen
