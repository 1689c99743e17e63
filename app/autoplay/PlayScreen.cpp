/*
 * Lists every button call in the scene once, by method name and integer argument, so that controls
 * can be found by what they do. Whether a button can be clicked is asked at each lookup, not when
 * the list is built, so the list stays usable while panels open and close.
 */
#include "app/autoplay/PlayScreen.h"

#include "platform/core/Scene.h"

namespace fen {

PlayScreen::PlayScreen(Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        scene.root(i)->forEachInHierarchy([&](GameObject& object) {
            Button* button = object.getComponent<Button>();
            if (!button) return;
            // A button with several calls gets one entry for each, and an argument that is not an
            // integer is filed under 0.
            for (const CallBinding& call : button->onClick) {
                int argument = call.argument.isInt() ? static_cast<int>(call.argument.asInt()) : 0;
                controls.push_back({call.method, argument, Ref<Button>(button)});
            }
        });
    }
}

Button* PlayScreen::buttonIn(GameObject* panel) {
    if (!isShown(panel)) return nullptr;
    Button* found = nullptr;
    panel->forEachInHierarchy([&](GameObject& object) {
        // The walk cannot be stopped early, so the remaining objects are passed over once a button
        // is found.
        if (found) return;
        Button* button = object.getComponent<Button>();
        if (button && button->isClickable()) found = button;
    });
    return found;
}

Button* PlayScreen::control(std::string_view method, int argument) const {
    for (const Control& c : controls) {
        Button* button = c.button.get();
        if (button && c.method == method && c.argument == argument && button->isClickable()) return button;
    }
    return nullptr;
}

bool PlayScreen::tap(std::string_view method, int argument) const {
    Button* button = control(method, argument);
    // False covers both no clickable control and a click that was refused.
    return button && button->click();
}

}  // namespace fen
