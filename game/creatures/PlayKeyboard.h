#pragma once
// PlayKeyboard: the play keys of the desktop game. Each key taps the on-screen button a finger would
// tap, through the button itself, so a hidden or cooling-down button ignores its key too. A skill
// whose lock cover (the gameplay controller's `skillunlocked`) is showing ignores its key, as the
// cover stops a finger. While the game is paused every key is ignored but Escape, which taps the
// pause dialog's resume button, so Escape opens and closes the pause.
//
//   J       jump          R       run / walk      F       attack
//   1 - 5   skills 1-5    E       pick up         Escape  pause / resume
//
// Movement keys (W/A/S/D, arrows) reach the stick axes through Input; Space and P are the sky
// shortcuts of the weather managers.

#include <cstddef>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace fen {

class PlayKeyboard : public Component {
public:
    Ref<Button> jumpButton;
    Ref<Button> runButton;
    Ref<Button> attackButton;
    // The skill buttons in skill order: key 1 taps element 0.
    std::vector<Ref<Button>> skillButtons;
    Ref<Button> pickButton;
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;

    void update() override;

    static void reflect(Reflection<PlayKeyboard>& r);

private:
    static bool isSkillCovered(std::size_t index);
};

}  // namespace fen
