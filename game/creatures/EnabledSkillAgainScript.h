#pragma once
// EnabledSkillAgainScript: the cool-down of a skill button. A click (bound next to the skill call)
// makes the button non-interactable and empties its image; the fill grows by 0.05 per second of game
// time, so the button is back after 20 s. Expects a Button and an Image on the same object.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class EnabledSkillAgainScript : public Component {
public:
    bool isstart = false;

    void start() override;
    void update() override;
    void DisabledBtn();
    void EnabledBtn();

    static void reflect(Reflection<EnabledSkillAgainScript>& r);

private:
    void setButton(bool interactable, float fill);
};

}  // namespace fen
