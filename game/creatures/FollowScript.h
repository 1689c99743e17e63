#pragma once
// FollowScript: pulls an animal towards a target at 1 unit a second while the level runs (a family
// cub towards its goal, or another follower towards the player), along the way the level's
// navigation mesh gives (straight where nothing stands between, round obstacles otherwise, to the
// nearest reachable point of a target out of reach). Closer than 5 it stops
// pulling, and a cub under "Family Cub" also stops its own input for good; 5 or more away again,
// the pull resumes (the input does not).

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class FollowScript : public Component {
public:
    Ref<GameObject> Target;
    // Still 5 or more from the target, so the pull goes on.
    bool isDis = true;

    void start() override;
    void update() override;

    static void reflect(Reflection<FollowScript>& r);
};

}  // namespace fen
