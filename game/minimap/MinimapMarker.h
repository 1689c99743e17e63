#pragma once
// MinimapMarker: puts its object on the minimap, drawn as `icon` in `color`, while the marker is live
// (enabled, on an active object). Live markers are listed in a class-wide registry kept by
// onEnable/onDisable, so the minimap reads them without searching the scene.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class MinimapMarker : public Component {
public:
    Color color;
    std::string icon;

    // The live markers, in the order they became live.
    static const std::vector<MinimapMarker*>& live() { return liveMarkers; }

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<MinimapMarker>& r);

private:
    static inline std::vector<MinimapMarker*> liveMarkers;
};

}  // namespace fen
