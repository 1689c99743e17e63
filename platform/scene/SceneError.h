#pragma once
// SceneError: one problem found while loading a scene or prefab file, naming the file, the object
// path and the field, so that a broken file can be fixed without guessing.

#include <stdexcept>
#include <string>
#include <string_view>

namespace fen {

struct SceneError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;

    // "assets/scenes/Gameplay.json: /Canvas/Hud/HealthText: Text.text: expected string, got int"
    std::string format() const;

    // A value quoted in an error, cut to 80 characters so that one bad line stays one readable line.
    static std::string clip(std::string_view value);
};

}  // namespace fen
