#pragma once
// Camera: the view the window draws. Per-layer culling distances (32 layers) hide objects of a layer
// beyond the distance; 0 leaves the far plane in force for that layer.

#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Camera : public Component {
public:
    static constexpr int layerCount = 32;

    float fieldOfView = 60.0f;
    float farClipPlane = 1000.0f;

    const std::vector<float>& layerCullDistances() const { return cullDistances; }
    // Takes exactly 32 distances; a table of another length is refused with a log line.
    void setLayerCullDistances(const std::vector<float>& distances);

    static void reflect(Reflection<Camera>& r);

private:
    std::vector<float> cullDistances = std::vector<float>(layerCount, 0.0f);
};

}  // namespace fen
