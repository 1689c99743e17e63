#include "game/guidance/FirstRunScript.h"

#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"

namespace fen {

void FirstRunScript::onEnable() {
    if (offered) return;
    // A new player's menu is covered by the intro first; the menu comes up again when it ends.
    if (Prefs::getInt(keys::MainMenuAnim, defaults::MainMenuAnim) == 0) return;
    offered = true;
    if (Prefs::store().kind(keys::Tutorial) == PrefKind::Absent)
        links.show(Tutorial, true, "Tutorial");
    else if (Prefs::store().kind(keys::Name) == PrefKind::Absent)
        links.show(NameDialog, true, "NameDialog");
}

void FirstRunScript::reflect(Reflection<FirstRunScript>& r) {
    r.field("Tutorial", &FirstRunScript::Tutorial)
        .field("NameDialog", &FirstRunScript::NameDialog)
        .field("offered", &FirstRunScript::offered);
}

}  // namespace fen
