#pragma once
// Skeleton: the bones of a skinned model, parents before children, each with its rest placement
// relative to its parent and the inverse of its rest placement in the model (the bind matrix). A
// leg joint may carry a bend limit: the range of its turn about its own X axis (the side axis, as
// the legs of these animals swing fore and aft). Poses are lists of local placements, one a bone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fen {

struct BonePose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 matrix() const;
};

using LocalPose = std::vector<BonePose>;

struct BendLimit {
    float minDegrees = 0.0f;
    float maxDegrees = 0.0f;
};

struct Bone {
    std::string name;
    int parent = -1;
    BonePose rest;
    glm::mat4 inverseBind{1.0f};
    std::optional<BendLimit> bend;
};

class Skeleton {
public:
    std::vector<Bone> bones;

    // The index of the bone with that name, or -1.
    int find(std::string_view name) const;
    LocalPose restPose() const;
    // Each bone's placement in the model for a pose (parents come first, so one pass does it).
    void modelMatrices(const LocalPose& pose, std::vector<glm::mat4>& out) const;
    // Sets every inverse bind matrix from the rest pose.
    void bindToRest();
};

// The turn of a local rotation about X, in degrees (−180..180), assuming it turns about X only.
float bendDegrees(const glm::quat& rotation);

// Mixes `other` into `into` by `weight` (0 keeps `into`, 1 takes `other`).
void blendPose(LocalPose& into, const LocalPose& other, float weight);

}  // namespace fen
