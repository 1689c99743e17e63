#pragma once
// Time: the engine's clock for game code. The runtime advances it once at the start of each frame:
// deltaTime is the frame's time × timeScale, unscaledDeltaTime the frame's time, time() the scaled
// time since the game started. A change of timeScale takes effect from the next frame.

#include <cstdint>

namespace fen {

class Time {
public:
    static float deltaTime() { return delta; }
    static float unscaledDeltaTime() { return unscaledDelta; }
    static double time() { return now; }
    static float timeScale() { return scale; }
    static void setTimeScale(float value) { scale = value < 0.0f ? 0.0f : value; }
    static std::uint64_t frameCount() { return frames; }

    // Called by the runtime only.
    static void beginFrame(float frameSeconds);
    static void reset();

private:
    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline double now = 0.0;
    static inline float scale = 1.0f;
    static inline std::uint64_t frames = 0;
};

}  // namespace fen
