#pragma once
// Skinned variants of the world's vertex shaders: the same shader with its model matrix taken as
// the object's matrix times the blend of the vertex's four bone matrices, so animals are lit,
// fogged and shadowed exactly like everything else.

#include <string>

namespace fen::shaders {

inline constexpr int maxBones = 32;

// `vertexBody` declares `uniform mat4 uModel;` (and maybe `uniform mat4 uNormalMatrix;`) and uses
// them; the variant reads them from the skin instead.
std::string skinned(const char* vertexBody);

}  // namespace fen::shaders
