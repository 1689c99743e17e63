#pragma once
// Footsteps: the steps of the player's animal on the ground of the level's land: crunching snow in
// the snowy land (ENV 1), swishing grass in the others. A step sounds each stride of ground covered
// while the animal is on the ground; strides lengthen as it speeds up, so a run is not a drum roll.
// A move too long for one frame (a teleport to a spawn point) is no walk and sounds nothing.

#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class Footsteps : public Component {
public:
    std::vector<Ref<GameObject>> walkers;  // the animals whose steps are heard (the wolf, the cub)
    Ref<AudioSource> snowStep;
    Ref<AudioSource> grassStep;
    float stride = 0.8f;  // metres between steps at a standstill's pace; longer with speed

    void start() override;
    void update() override;

    static void reflect(Reflection<Footsteps>& r);

private:
    struct Walker {
        glm::vec3 last{0.0f};
        float covered = 0.0f;
        bool seen = false;
    };
    bool onGround(const GameObject& animal) const;

    AudioSource* step = nullptr;
    std::vector<Walker> tracks;
};

}  // namespace fen
