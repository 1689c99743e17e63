/*
 * Keeps two lists of raw pointers, each with its own pair of callbacks: awake with onDestroy,
 * onEnable with onDisable. Erasing preserves the order of the rest.
 */
#include "game/minimap/MinimapMarker.h"

namespace fen {

void MinimapMarker::awake() { allMarkers.push_back(this); }

void MinimapMarker::onEnable() { liveMarkers.push_back(this); }

void MinimapMarker::onDisable() { std::erase(liveMarkers, this); }

void MinimapMarker::onDestroy() { std::erase(allMarkers, this); }

void MinimapMarker::reflect(Reflection<MinimapMarker>& r) {
    r.field("color", &MinimapMarker::color).field("icon", &MinimapMarker::icon);
}

}  // namespace fen
