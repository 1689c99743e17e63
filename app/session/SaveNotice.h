#pragma once
// SaveNotice: tells the player, once, that progress cannot be saved and why. It adds a small banner
// at the top of the screen to the loaded scene, above every other canvas, and removes it after a
// few seconds; a scene load removes it sooner. The game keeps playing underneath.

#include <string>

namespace fen {

class Scene;

class SaveNotice {
public:
    static constexpr const char* objectName = "SaveNotice";
    static constexpr float shownFor = 8.0f;

    // The banner's text for a cause such as "the disk is full".
    static std::string text(const std::string& cause);
    // Adds the banner to `scene` (the active scene of the current runtime).
    static void show(Scene& scene, const std::string& cause);
};

}  // namespace fen
