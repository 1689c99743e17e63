#pragma once
// Skinned variants of the world's shaders: the same vertex shader with its model matrix taken as the
// object's matrix times the blend of the vertex's four bone matrices, and the same fragment shader
// with faceted normals, so animals are lit, fogged and shadowed exactly like everything else.

#include <string>

namespace fen::shaders {

inline constexpr int maxBones = 32;

// `vertexBody` declares `uniform mat4 uModel;` (and maybe `uniform mat4 uNormalMatrix;`) and uses
// them; the variant reads them from the skin instead.
std::string skinned(const char* vertexBody);

// The lit fragment shader lighting each face by its own normal (from the slopes of the surface on
// screen), so meshes whose faces share corners still look cut in flat facets. A body that does not
// read its normal as `vec3 n = normalize(vNormal);` is left as it is (smooth).
std::string faceted(const char* fragmentBody);

}  // namespace fen::shaders
