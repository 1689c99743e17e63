#pragma once
// LegIk: places a leg's upper and lower segments so its ankle (the foot bone's joint) reaches a
// point, with the knee bending to its side (a hind leg's stifle forward, a front leg's elbow back),
// and turns the foot to a wanted pitch. Legs of these rigs swing in their own fore-and-aft plane:
// every joint of the chain turns about its X axis only, from a rest rotation of none, and each
// turn is held inside the joint's bend limit.

#include <glm/glm.hpp>

#include "platform/anim/Skeleton.h"

namespace fen {

struct LegChain {
    int upper = -1, lower = -1, foot = -1, toe = -1;
    bool kneeForward = false;

    // The chain of the leg whose bones are named PREFIX.upper, .lower, .foot, .toe (all -1 if absent).
    static LegChain find(const Skeleton& skeleton, const std::string& prefix, bool kneeForward);
    bool valid() const { return upper >= 0 && lower >= 0 && foot >= 0 && toe >= 0; }
};

class LegIk {
public:
    // Sets the chain's three rotations in `pose`. `ankle` is in the space of the upper bone's parent;
    // `footPitch` is the foot's turn about X in that space, in degrees (0: as at rest). A point out
    // of reach stretches the leg towards it as far as it goes.
    static void solve(const Skeleton& skeleton, const LegChain& leg, LocalPose& pose, glm::vec3 ankle, float footPitch);
};

}  // namespace fen
