#pragma once
// WindowOptions: how the desktop game is opened (the play command's options).

#include <filesystem>

namespace fen {

struct WindowOptions {
    std::filesystem::path dataFolder;
    int width = 1280;
    int height = 720;
    // The size came from the command line (else the window opens at the size it was left at).
    bool sizeGiven = false;
    bool fullscreen = false;
    // No sound at all (the game's own sound setting mutes it too).
    bool mute = false;
    // Every ad placeholder, not only the rewarded videos the player asks for.
    bool allAds = false;
};

}  // namespace fen
