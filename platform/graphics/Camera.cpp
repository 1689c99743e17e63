/*
 * Guards the camera's per-layer culling table and registers its settings for reflection.
 */
#include "platform/graphics/Camera.h"

#include "platform/runtime/Log.h"

namespace fen {

void Camera::setLayerCullDistances(const std::vector<float>& distances) {
    if (distances.size() != static_cast<std::size_t>(layerCount)) {
        Log::error("Camera culling distances need 32 layers, got " + std::to_string(distances.size()));
        return;
    }
    // Reached only with 32 entries; a refused table leaves the previous one in force.
    cullDistances = distances;
}

void Camera::reflect(Reflection<Camera>& r) {
    // The distances go through the setter, so reflected writes get the same length check.
    r.field("fieldOfView", &Camera::fieldOfView)
        .field("farClipPlane", &Camera::farClipPlane)
        .property<std::vector<float>>("layerCullDistances", &Camera::layerCullDistances,
                                      &Camera::setLayerCullDistances);
}

}  // namespace fen
