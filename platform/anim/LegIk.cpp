/*
 * Solves a leg of two segments in the plane of Y and Z. The law of cosines gives the thigh's
 * angle, and the solution then runs down the chain: each turn is limited before the next joint is
 * worked out from it, so a lower joint can make up for a limit above it.
 */
#include "platform/anim/LegIk.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fen {

namespace {

// Angles in the leg's plane, measured in (z, y): a turn about X by θ lowers this angle by θ.
float planeAngle(const glm::vec3& v) { return std::atan2(v.y, v.z); }

float limited(const Bone& bone, float degrees) {
    if (!bone.bend) return degrees;
    return std::clamp(degrees, bone.bend->minDegrees, bone.bend->maxDegrees);
}

glm::quat aboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

float wrapDegrees(float d) {
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

LegChain LegChain::find(const Skeleton& skeleton, const std::string& prefix, bool kneeForward) {
    LegChain c;
    c.upper = skeleton.find(prefix + ".upper");
    c.lower = skeleton.find(prefix + ".lower");
    c.foot = skeleton.find(prefix + ".foot");
    c.toe = skeleton.find(prefix + ".toe");
    c.kneeForward = kneeForward;
    return c;
}

// Needs a valid chain and a pose with an entry for each of its bones.
void LegIk::solve(const Skeleton& skeleton, const LegChain& leg, LocalPose& pose, glm::vec3 ankle, float footPitch) {
    const Bone& upper = skeleton.bones[static_cast<std::size_t>(leg.upper)];
    const Bone& lower = skeleton.bones[static_cast<std::size_t>(leg.lower)];
    const Bone& foot = skeleton.bones[static_cast<std::size_t>(leg.foot)];
    glm::vec3 hip = pose[static_cast<std::size_t>(leg.upper)].translation;
    glm::vec3 thigh = lower.rest.translation, shin = foot.rest.translation;
    float a = glm::length(glm::vec2(thigh.z, thigh.y)), b = glm::length(glm::vec2(shin.z, shin.y));
    glm::vec3 reach = ankle - hip;
    // Keeps the distance just inside what the two segments can span, so they form a real triangle:
    // lengths 0.5 and 0.4 allow 0.1001 to 0.8999.
    float d = std::clamp(glm::length(glm::vec2(reach.z, reach.y)), std::abs(a - b) + 1e-4f, a + b - 1e-4f);
    float toTarget = planeAngle(reach);
    // The angle at the hip between the thigh and the line to the ankle; with a and b of 1 and d of
    // 1.414 it is 45 degrees.
    float opening = std::acos(std::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f));
    float kneeAngle = leg.kneeForward ? toTarget + opening : toTarget - opening;
    float upperTurn = limited(upper, wrapDegrees(glm::degrees(planeAngle(thigh) - kneeAngle)));
    // Taken again from the limited turn, so that the knee is where the thigh really ends.
    kneeAngle = planeAngle(thigh) - glm::radians(upperTurn);
    glm::vec3 knee = hip + a * glm::vec3(0.0f, std::sin(kneeAngle), std::cos(kneeAngle));
    float shinAngle = planeAngle(ankle - knee);
    // The shin inherits the thigh's turn, so that part is taken off.
    float lowerTurn = limited(lower, wrapDegrees(glm::degrees(planeAngle(shin) - shinAngle) - upperTurn));
    float footTurn = limited(foot, wrapDegrees(footPitch - upperTurn - lowerTurn));
    pose[static_cast<std::size_t>(leg.upper)].rotation = aboutX(upperTurn);
    pose[static_cast<std::size_t>(leg.lower)].rotation = aboutX(lowerTurn);
    pose[static_cast<std::size_t>(leg.foot)].rotation = aboutX(footTurn);
}

}  // namespace fen
