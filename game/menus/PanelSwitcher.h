#pragma once
// PanelSwitcher: lets the menu's controls open and close panels and dialogs. A control lists its
// steps as click bindings (hide the main menu, show the level panel, report the screen, ...).

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class PanelSwitcher : public Component {
public:
    void Show(GameObject* panel);
    void Hide(GameObject* panel);

    static void reflect(Reflection<PanelSwitcher>& r);
};

}  // namespace fen
