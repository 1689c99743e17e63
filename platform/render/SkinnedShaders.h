#pragma once
// Skinned variants of the world's shaders: the same vertex shader with its model matrix taken as the
// blend of the vertex's four bone matrices, and the same fragment shader with faceted normals, so
// animals are lit, fogged and shadowed exactly like everything else.
//
// The bones are drawn instanced: every animal of a frame has a row of `maxBones` world matrices
// (the object's placement times the bone's skinning matrix) in one float texture, `uBones`, four
// texels a matrix and `rowsPerLine` rows side by side on each line of texels; a draw of N copies
// reads the rows `uFirstRow` to `uFirstRow` + N - 1.

#include <string>

namespace fen::shaders {

inline constexpr int maxBones = 32;
inline constexpr int rowsPerLine = 8;

// `vertexBody` declares `uniform mat4 uModel;` (and maybe `uniform mat4 uNormalMatrix;`) and uses
// them in `void main() {`; the variant reads them from the skin instead, blended once per vertex.
std::string skinned(const char* vertexBody);

// The lit fragment shader lighting each face by its own normal (from the slopes of the surface on
// screen), so meshes whose faces share corners still look cut in flat facets. A body that does not
// read its normal as `vec3 n = normalize(vNormal);` is left as it is (smooth).
std::string faceted(const char* fragmentBody);

}  // namespace fen::shaders
