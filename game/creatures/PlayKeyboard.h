#pragma once
// PlayKeyboard: the play keys and pad buttons of the desktop game. Each key or button taps the
// on-screen button a finger would tap, through the button itself, so a hidden or cooling-down button
// ignores it too. A skill whose lock cover (the gameplay controller's `skillunlocked`) is showing
// ignores its key, as the cover stops a finger. While the game is paused every key is ignored but
// the pause key and button, which tap the pause dialog's resume button, so they open and close the
// pause. Which key and button does what is the player's choice (PlayBindings), read when the play
// screen starts; by default:
//
//   J / south   jump          R / east    run / walk      F / west    attack
//   1 - 5 / shoulders, d-pad  skills 1-5  E / north       pick up     Escape / start  pause / resume
//
// Movement keys (W/A/S/D, arrows) and the pad's left stick reach the stick axes through Input; Space
// and P are the sky shortcuts of the weather managers.

#include <cstddef>
#include <string>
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

    void start() override;
    void update() override;

    static void reflect(Reflection<PlayKeyboard>& r);

private:
    struct Binding {
        std::string key;
        std::string padButton;
        Ref<Button> button;
        // The skill slot the button fires (its lock cover stops it), or none.
        std::ptrdiff_t skill = -1;
    };

    static bool isSkillCovered(std::ptrdiff_t index);
    static bool pressed(const Binding& binding);

    std::vector<Binding> bindings;
    Binding resume;
};

}  // namespace fen
