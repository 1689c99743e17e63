#pragma once
// EffectModels: the skills' effects as shapes that read at a glance, each about a unit ball around
// its centre and turning slowly: "skill_fire" (tongues of flame), "skill_frost" (ice crystals),
// "skill_storm" (a ring of lightning), "skill_shadow" (a cloud of dark smoke), "skill_spirit"
// (rings of light with wisps). Their colour and see-through share come from the material.

#include <optional>
#include <string_view>

#include "platform/render/Model.h"

namespace fen {

class EffectModels {
public:
    // The effect with that name, or nothing.
    static std::optional<Model> build(std::string_view name);
};

}  // namespace fen
