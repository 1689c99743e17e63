#pragma once
// A colour texture the size of a picture, for a frame buffer to draw into and a later pass to read:
// RGBA8, no mipmaps, clamped at its edges, sampled with the given filter.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace fen {

GLuint makeColourTexture(glm::ivec2 size, GLint filter);

}  // namespace fen
