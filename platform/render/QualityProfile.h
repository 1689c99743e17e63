#pragma once
// QualityProfile: what the game's quality levels (1 low, 2 medium, 3 high) change in the window:
// the share of the camera's far plane that is drawn, the 3D resolution, shadows, weather density and
// the tufts on the ground near the camera.

namespace fen {

struct QualityProfile {
    float drawDistance;  // share of the far plane (and of each layer's culling distance)
    float renderScale;   // 3D resolution; the screens are always drawn at full resolution
    int shadowMapSize;   // 0: no shadows
    int particles;       // rain drops or snowflakes around the camera
    float groundCover;   // metres around the camera strewn with tufts or drifts (0: none)

    // Level 0 (none applied yet) reads as medium; other values are clamped to 1..3.
    static QualityProfile forLevel(int level) {
        if (level == 0) level = 2;
        if (level <= 1) return {0.45f, 0.7f, 0, 700, 0.0f};
        if (level == 2) return {0.7f, 1.0f, 1024, 1500, 14.0f};
        return {1.0f, 1.0f, 2048, 3000, 22.0f};
    }
};

}  // namespace fen
