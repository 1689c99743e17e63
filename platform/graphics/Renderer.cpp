/*
 * Registers the mesh name, material and texture offset under their names for reflection.
 */
#include "platform/graphics/Renderer.h"

namespace fen {

void Renderer::reflect(Reflection<Renderer>& r) {
    r.field("mesh", &Renderer::mesh)
        .field("material", &Renderer::material)
        .field("mainTextureOffset", &Renderer::mainTextureOffset);
}

}  // namespace fen
