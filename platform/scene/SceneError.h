#pragma once
// SceneError: one problem found while loading a scene or prefab file, naming the file, the object
// path and the field, so that a broken file can be fixed without guessing.

#include <stdexcept>
#include <string>

namespace fen {

struct SceneError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;

    // "assets/scenes/Gameplay.json: /Canvas/Hud/HealthText: Text.text: expected string, got int"
    std::string format() const;
};

}  // namespace fen
