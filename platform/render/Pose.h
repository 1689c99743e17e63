#pragma once
// Pose: how the moving parts of props show: coins spin and flags wave. Poses follow the game's
// scaled time, so a paused game holds them still. (Animals move by AnimalMotion, drawn skinned.)

#include <glm/glm.hpp>

#include "platform/render/Model.h"

namespace fen {

class Pose {
public:
    // One part's movement about its pivot at `time`.
    static glm::mat4 part(PartRole role, const glm::vec3& pivot, float time);
};

}  // namespace fen
