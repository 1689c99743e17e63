#pragma once
// FirstRunScript: brings up the first-run guidance when the main menu comes up. It sits on the main
// menu's group of controls, so it runs whenever that group is shown: at scene load, and again when
// the intro hands over to the menu. While the intro has yet to play it waits for that hand-over.
// A player who has not ended the tutorial gets the tutorial; after it, a player who has not named
// the wolf's owner is offered the name and flag dialog. Once per scene visit.

#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class FirstRunScript : public Component {
public:
    Ref<GameObject> Tutorial;
    Ref<GameObject> NameDialog;
    bool offered = false;

    void onEnable() override;

    static void reflect(Reflection<FirstRunScript>& r);

private:
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"FirstRunScript"};
};

}  // namespace fen
