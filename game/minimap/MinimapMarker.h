#pragma once
// MinimapMarker: puts its object on the minimap, drawn as `icon` in `color`, while the marker is live
// (enabled, on an active object). Live markers are listed in a class-wide registry kept by
// onEnable/onDisable, so the minimap reads them without searching the scene. Every marker, live or
// not, is also listed from awake to onDestroy: the radar shows the animals whose markers are off
// (those that are not targets) as faint dots.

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
    // Every marker of the scene that has woken, live or not.
    static const std::vector<MinimapMarker*>& all() { return allMarkers; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(Reflection<MinimapMarker>& r);

private:
    static inline std::vector<MinimapMarker*> liveMarkers;
    static inline std::vector<MinimapMarker*> allMarkers;
};

}  // namespace fen
