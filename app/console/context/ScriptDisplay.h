#pragma once
// ScriptDisplay: where a run with --window draws its scripts. The console makes frame() the render
// step of each script's runtime for as long as that script runs (one call per engine frame, at the
// fixed step), and `screenshot` saves what the last frame drew. The console itself never links a
// renderer: the executable hands it one.

#include <filesystem>
#include <string>

namespace fen {

class ScriptDisplay {
public:
    virtual ~ScriptDisplay() = default;

    // The render step: reads the window's events (they do not reach the game) and draws the loaded
    // scene of the current runtime.
    virtual void frame() = 0;
    // Writes the frame last drawn as a PNG into an existing folder; an empty string, or what went wrong.
    virtual std::string saveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace fen
