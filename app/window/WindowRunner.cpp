/*
 * Drives a WindowGame from opening to close() and turns the outcome into an exit status, 1 when
 * the window or main menu fails.
 */
#include "app/window/WindowRunner.h"

#include <iostream>
#include <memory>

#include "app/window/WindowGame.h"

namespace fen {

bool WindowRunner::displayAvailable() { return WindowPresenter::displayAvailable(); }

int WindowRunner::run(const WindowOptions& options) {
    std::unique_ptr<WindowGame> game;
    // The constructor's store errors are not caught here and reach the caller.
    try {
        game = std::make_unique<WindowGame>(options);
    } catch (const WindowError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    try {
        while (game->frame()) {}
    } catch (const SceneLoadError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    return game->close();
}

}  // namespace fen
