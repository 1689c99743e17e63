#pragma once
// ClipMaker: the clips of an animal, keyed 30 times a second from poses sketched in a few numbers
// (how the body rides, where each toe is, how the neck, head, jaw and tail turn) and solved onto
// the rig with leg IK, so feet stay where the sketch puts them:
// - "walk", "trot", "gallop": loops at the description's speed; each foot is on the ground for the
//   gait's duty, moving back under the body at exactly the ground speed, then swings forward;
// - "idle": breathing and looking about; "attack": a lunge with the jaw snapping shut 0.3 s in;
//   "jump" (crouch, push, tuck; held in flight) and "land"; "hurt": a flinch; "death": a half-second
//   collapse onto the side, held.

#include <vector>

#include "platform/anim/AnimationClip.h"
#include "tools/modelgen/AnimalDescription.h"
#include "tools/modelgen/RigMaker.h"

namespace fen::tools {

class ClipMaker {
public:
    static std::vector<AnimationClip> make(const AnimalDescription& d, const Rig& rig);
};

}  // namespace fen::tools
