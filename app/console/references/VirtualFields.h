#pragma once
// VirtualFields: the fields every object and every component has for the console without declaring
// them. Objects: name, tag, layer, activeSelf, activeInHierarchy, childCount, parent, position,
// localPosition, localScale, eulerAngles, localEulerAngles, forward. Components: enabled and
// gameObject. Assets: name. Engine types: a Renderer's material by its name, and an Animator's
// bool parameters by their names (`Moving`, `Attack`). Setting activeSelf and enabled goes through setActive /
// setEnabled, so their lifecycle calls run.

#include <optional>
#include <string_view>

#include "app/console/values/Place.h"

namespace fen {

class Asset;
class Component;
class GameObject;

class VirtualFields {
public:
    static std::optional<Place> ofObject(GameObject& object, std::string_view field);
    static std::optional<Place> ofComponent(Component& component, std::string_view field);
    // The fields the console gives engine types over their declared ones.
    static std::optional<Place> ofEngineType(Component& component, std::string_view field);
    static std::optional<Place> ofAsset(Asset& asset, std::string_view field);
};

}  // namespace fen
