#pragma once
// ScriptWindow: the window a console run with --window draws its scripts in, one for the whole run.
// Each engine frame (the runtime's render step) it reads the window's events so the window stays
// alive, without passing them to the game, and draws the current runtime's scene with the radar.
// Sound and ads stay as the headless console has them, so a script behaves the same with or without
// a window; closing the window does not stop the scripts.

#include <memory>

#include "app/console/context/ScriptDisplay.h"
#include "app/window/GameRadar.h"

namespace fen {

class WindowPresenter;

class ScriptWindow : public ScriptDisplay {
public:
    // Opens the window; throws std::runtime_error naming what failed.
    ScriptWindow(int width, int height);
    ScriptWindow(const ScriptWindow&) = delete;
    ScriptWindow& operator=(const ScriptWindow&) = delete;
    ~ScriptWindow() override;

    void frame() override;
    std::string saveScreenshot(const std::filesystem::path& file) override;

private:
    GameRadar radar;
    std::unique_ptr<WindowPresenter> presenter;
};

}  // namespace fen
