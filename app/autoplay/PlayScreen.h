#pragma once
// PlayScreen: the controls a player sees on the gameplay screen, found by what they do — each
// button by the operation its click calls (the play controls "Jump", "Attack", "Run",
// "Skillbtn" with the skill's number, the pick button's "PickBtnClicked") and each dialog's button
// by the panel it sits in. A control counts only while it can be tapped: shown and interactable.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace fen {

class Scene;

class PlayScreen {
public:
    // Indexes the scene's buttons; nothing on screen changes.
    explicit PlayScreen(Scene& scene);

    static bool isShown(const GameObject* object) { return object && object->activeInHierarchy(); }
    // The first button inside `panel` (itself included) that can be tapped, or nullptr.
    static Button* buttonIn(GameObject* panel);

    // The tappable button whose click calls `method` (with `argument`, for the skill buttons).
    Button* control(std::string_view method, int argument = 0) const;
    // Taps the control; false when none can be tapped.
    bool tap(std::string_view method, int argument = 0) const;

private:
    struct Control {
        std::string method;
        int argument = 0;
        Ref<Button> button;
    };

    std::vector<Control> controls;
};

}  // namespace fen
