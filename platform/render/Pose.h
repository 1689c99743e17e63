#pragma once
// Pose: how an animator's bools show on a model: legs swing while moving (faster when running), the
// head lunges in an attack, the legs tuck in a jump, a dead animal lies on its side; coins spin and
// flags wave. Poses follow the game's scaled time, so a paused game holds them still.

#include <glm/glm.hpp>

#include "platform/render/Model.h"

namespace fen {

class Animator;

struct PoseState {
    bool moving = false;
    bool run = false;
    bool attack = false;
    bool jump = false;
    bool dead = false;
    float time = 0.0f;

    // Reads the animator's bools by the names the game uses (and the usual variants of them).
    static PoseState read(const Animator* animator, float time);
};

class Pose {
public:
    // The whole model's offset in its own space (a jump lifts it, death lays it down); `size` is the
    // model's bounding radius.
    static glm::mat4 root(const PoseState& state, bool animal, float size);
    // One part's movement about its pivot.
    static glm::mat4 part(PartRole role, const glm::vec3& pivot, const PoseState& state);
};

}  // namespace fen
