#pragma once
// RadarView: what the minimap radar shows this frame: the player at the centre (facing up when the
// radar turns with the player) and the live markers around. The window gets it from a RadarSource,
// which the game side supplies, so the renderer needs nothing of the game's types.

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/ui/UiRect.h"

namespace fen {

class GameObject;

struct RadarBlip {
    glm::vec3 position;
    Color color;
    std::string icon;
    // Something around that is not a target (another animal): a smaller, fainter dot.
    bool minor = false;
};

struct RadarView {
    glm::vec3 centre{0.0f};
    // Degrees of yaw the radar turns by (the player's heading), 0 for a north-up radar.
    float heading = 0.0f;
    // Metres from the centre to the radar's rim.
    float range = 60.0f;
    std::vector<RadarBlip> blips;
    // The screen element the radar fills, if the scene has one; else a corner.
    const GameObject* frame = nullptr;

    // The corner, in pixels of a window of `screen`: a square on the left, between the status
    // bars and the stick.
    static UiRect cornerRect(glm::vec2 screen) {
        float shorter = std::min(screen.x, screen.y);
        float side = shorter * 0.22f;
        glm::vec2 low(shorter * 0.03f, screen.y * 0.4f - side * 0.5f);
        return {low, low + glm::vec2(side)};
    }
};

class RadarSource {
public:
    virtual ~RadarSource() = default;
    // Fills `view`; false when nothing should be shown (no player to follow).
    virtual bool read(RadarView& view) = 0;
};

}  // namespace fen
