#pragma once
// TutorialScript: the step-by-step overlay that walks a new player through the main menu's controls.
// Each OK brings out one more control with its pointing hand and instruction; skip, or OK on the
// last step, records that the tutorial was seen, shows the loading overlay and reloads the scene
// 4.8 s later so it starts again in its normal state.

#include <string>
#include <vector>

#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

class TutorialScript : public Component {
public:
    // One entry per step in each: the control shown from step i on, its hand, its instruction.
    std::vector<Ref<GameObject>> Btns;
    std::vector<Ref<GameObject>> Hands;
    std::vector<std::string> DisplayObjectives;
    Ref<Text> Displaytext;
    Ref<GameObject> Loading;
    int count = 0;

    void start() override;

    void OkbtnClicked();
    void skipbtnclicked();
    void restartScene();

    static void reflect(Reflection<TutorialScript>& r);

private:
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"TutorialScript"};
};

}  // namespace fen
