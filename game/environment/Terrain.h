#pragma once
// Terrain: the ground of an environment, known to everything that walks (the animal controller,
// navigation agents) and to the renderer through the ground's height field (TerrainShape gives its
// form). Every child of the terrain's object is a hill rising out of the ground: its x and z scale
// are the width of its foot, its y scale twice its height (as the upper half of a sphere of
// diameter 1 would stand); rotations are not taken into account. Every "water" surface of the
// environment gets a bed under it.
//
// When the terrain becomes live (its environment shown at level start) it installs the field from
// the hills and water as they are then, names its play area (when it has one) as the part of the
// ground characters keep to, and plants the environment's other objects (trees, rocks,
// bushes) on the ground; the field is taken away when it stops being live.

#include <glm/glm.hpp>

#include "game/environment/TerrainShape.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class Terrain : public Component {
public:
    // The plain the levels stand on, in world x and z.
    glm::vec2 playAreaMin{0.0f};
    glm::vec2 playAreaMax{0.0f};
    float shoreWidth = 40.0f;
    float roughness = 6.0f;
    float rangeDistance = 320.0f;
    float rangeHeight = 90.0f;
    int seed = 1;

    // The shape of the ground as the scene describes it now.
    TerrainShape shape() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Terrain>& r);

private:
    void plantProps(GameObject& object, const TerrainShape& ground) const;

    // The terrain whose field the ground holds, so that another one's leaving keeps it.
    static inline const Terrain* installed = nullptr;
};

}  // namespace fen
