#pragma once
// QualityProfile: what the game's quality levels (1 low, 2 medium, 3 high) change in the window:
// the share of the camera's far plane that is drawn, the 3D resolution, shadows and weather density.

namespace fen {

struct QualityProfile {
    float drawDistance;  // share of the far plane (and of each layer's culling distance)
    float renderScale;   // 3D resolution; the screens are always drawn at full resolution
    int shadowMapSize;   // 0: no shadows
    int particles;       // rain drops or snowflakes around the camera

    // Level 0 (none applied yet) reads as medium; other values are clamped to 1..3.
    static QualityProfile forLevel(int level) {
        if (level == 0) level = 2;
        if (level <= 1) return {0.45f, 0.7f, 0, 700};
        if (level == 2) return {0.7f, 1.0f, 1024, 1500};
        return {1.0f, 1.0f, 2048, 3000};
    }
};

}  // namespace fen
