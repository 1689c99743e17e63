#pragma once
// AnimationClip: keyed bone placements over time (linear between keys, rotations along the short
// way). A locomotion clip also knows the ground speed at which its feet stay still in stance, so
// the player of the clip can match its rate to how fast the animal really moves.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Skeleton.h"

namespace fen {

struct AnimationChannel {
    enum class Path { Translation, Rotation, Scale };
    int bone = 0;
    Path path = Path::Rotation;
    // Key times in seconds, ascending; values hold xyz (and w for rotations, as x, y, z, w).
    std::vector<float> times;
    std::vector<glm::vec4> values;
    bool step = false;
};

class AnimationClip {
public:
    std::string name;
    float duration = 0.0f;
    // Metres per second over the ground at the clip's own rate; 0 for clips that do not travel.
    float groundSpeed = 0.0f;
    bool loops = false;
    std::vector<AnimationChannel> channels;

    // Writes the clip's placements at `time` (wrapped when it loops, else held at the ends) into the
    // bones it keys; the others keep what `pose` had.
    void sample(float time, LocalPose& pose) const;
    // The metres one loop of the clip covers along the ground: groundSpeed × duration.
    float strideLength() const { return groundSpeed * duration; }
};

}  // namespace fen
