#pragma once
// UpgradeScript: grows the cub's model in the growth cut-scene of levels 2 to 4. From its start (the
// first time the cut-scene shows) it enlarges the model evenly by 0.003 a frame, counted in frames
// rather than seconds, until it reaches the level's target size, which it then takes exactly.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class UpgradeScript : public Component {
public:
    bool isupgrade = false;
    // The target uniform scale: set per level at start on levels 2 to 4, the scene's value elsewhere.
    float limit = 1.0f;

    void start() override;
    void update() override;

    static void reflect(Reflection<UpgradeScript>& r);
};

}  // namespace fen
