/*
 * Passes the vertices to boundingSphere; the indices play no part.
 */
#include "platform/render/MeshData.h"

#include "platform/core/BoundingSphere.h"

namespace fen {

glm::vec4 MeshData::bounds() const { return boundingSphere(vertices); }

}  // namespace fen
