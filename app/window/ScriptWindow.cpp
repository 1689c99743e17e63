#include "app/window/ScriptWindow.h"

#include "platform/render/WindowPresenter.h"

namespace fen {

ScriptWindow::ScriptWindow(int width, int height)
    : presenter(std::make_unique<WindowPresenter>(WindowPresenter::Options{width, height, false})) {
    presenter->setRadar(&radar);
}

ScriptWindow::~ScriptWindow() = default;

void ScriptWindow::frame() {
    presenter->pollEvents(false);
    presenter->present();
}

std::string ScriptWindow::saveScreenshot(const std::filesystem::path& file) { return presenter->saveScreenshot(file); }

}  // namespace fen
