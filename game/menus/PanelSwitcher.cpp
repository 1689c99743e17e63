/*
 * Switches the panel handed over by a click binding on or off; a null panel is ignored.
 */
#include "game/menus/PanelSwitcher.h"

namespace fen {

void PanelSwitcher::Show(GameObject* panel) {
    if (panel) panel->setActive(true);
}

void PanelSwitcher::Hide(GameObject* panel) {
    if (panel) panel->setActive(false);
}

void PanelSwitcher::reflect(Reflection<PanelSwitcher>& r) {
    r.method("Show", &PanelSwitcher::Show).method("Hide", &PanelSwitcher::Hide);
}

}  // namespace fen
