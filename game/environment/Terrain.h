#pragma once
// Terrain: the relief of an environment, known to everything that walks (the animal controller,
// navigation agents) through the ground's height field. Every child of the terrain's object is a
// hill: the upper half of the ellipsoid its transform makes of a sphere of diameter 1 (a hill is
// drawn with the "sphere" mesh, so what is seen is what is walked on); rotations are not taken into
// account. Between hills the ground is flat at height 0.
//
// The height field is installed when the terrain becomes live (its environment shown at level
// start) from the hills as they are then, and taken away when it stops being live.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Terrain : public Component {
public:
    struct Hill {
        glm::vec3 centre;
        glm::vec3 halfSize;
    };

    // The ground height at (x, z) over `hills`: the highest hill there, or 0.
    static float heightOver(const std::vector<Hill>& hills, float x, float z);

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Terrain>& r);

private:
    // The terrain whose field the ground holds, so that another one's leaving keeps it.
    static inline const Terrain* installed = nullptr;
};

}  // namespace fen
