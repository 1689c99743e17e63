/*
 * Evaluates a clip at one moment and writes the result into a pose. The time is wrapped once for
 * the whole clip; each channel then picks its own pair of keys and sets just the translation,
 * rotation or scale it drives.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace fen {

namespace {

glm::quat asQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

glm::vec4 valueAt(const AnimationChannel& c, float time) {
    const auto& t = c.times;
    if (time <= t.front()) return c.values.front();
    if (time >= t.back()) return c.values.back();
    // The end checks above ensure that a later key and one before it both exist. For keys at 0, 1
    // and 2 and a time of 1, next is 2 and prev is 1.
    std::size_t next = static_cast<std::size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
    std::size_t prev = next - 1;
    if (c.step) return c.values[prev];
    float span = t[next] - t[prev];
    float f = span > 0.0f ? (time - t[prev]) / span : 0.0f;
    if (c.path != AnimationChannel::Path::Rotation) return glm::mix(c.values[prev], c.values[next], f);
    glm::quat q = glm::slerp(asQuat(c.values[prev]), asQuat(c.values[next]), f);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

void AnimationClip::sample(float time, LocalPose& pose) const {
    if (loops && duration > 0.0f) {
        time = std::fmod(time, duration);
        // fmod keeps the sign of the time: -0.25 in a one-second clip becomes 0.75.
        if (time < 0.0f) time += duration;
    }
    for (const AnimationChannel& c : channels) {
        if (c.times.empty() || c.bone < 0 || static_cast<std::size_t>(c.bone) >= pose.size()) continue;
        glm::vec4 v = valueAt(c, time);
        BonePose& b = pose[static_cast<std::size_t>(c.bone)];
        switch (c.path) {
            case AnimationChannel::Path::Translation: b.translation = glm::vec3(v); break;
            case AnimationChannel::Path::Rotation: b.rotation = glm::normalize(asQuat(v)); break;
            case AnimationChannel::Path::Scale: b.scale = glm::vec3(v); break;
        }
    }
}

}  // namespace fen
