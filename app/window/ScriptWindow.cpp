/*
 * Hands each engine frame and screenshot request to a single WindowPresenter.
 */
#include "app/window/ScriptWindow.h"

#include "app/session/GameSession.h"
#include "platform/render/WindowPresenter.h"

namespace fen {

ScriptWindow::ScriptWindow(int width, int height)
    : presenter(std::make_unique<WindowPresenter>(
          WindowPresenter::Options{width, height, false, GameSession::assetsFolder() / "ui"})) {
    // radar is declared before presenter, so it outlives it.
    presenter->setRadar(&radar);
}

// Defined here, where WindowPresenter is complete, as unique_ptr needs to delete it.
ScriptWindow::~ScriptWindow() = default;

void ScriptWindow::frame() {
    presenter->pollEvents(false);
    presenter->present();
}

std::string ScriptWindow::saveScreenshot(const std::filesystem::path& file) { return presenter->saveScreenshot(file); }

}  // namespace fen
