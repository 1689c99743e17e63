#pragma once
// AIScript: the rival's route. While the level runs it turns its animal towards route point `index`
// (towards the next corner of its way there over the level's navigation mesh) and moves on to the
// next point within 3 of it (or of the reachable point nearest to it); passing the last point ends the level's running
// state. Forward motion comes from a BrenvikInput with alwaysForward on the same object.

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class AIScript : public Component {
public:
    std::vector<Ref<GameObject>> Points;
    int index = 0;
    // Distance to route point `index` in the last frame.
    float dis = 0.0f;

    void update() override;

    static void reflect(Reflection<AIScript>& r);
};

}  // namespace fen
