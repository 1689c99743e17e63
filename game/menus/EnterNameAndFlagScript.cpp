/*
 * Holds the picked flag in flagno and Count while the dialog is in use, reads the name from the
 * field whenever it is needed, and writes to Prefs only on confirming. At the start and after a
 * confirm, the same two show methods bring the menu's profile up to date through Handler. The
 * dialog's markers and the menu's images are separate lists that share one index.
 */
#include "game/menus/EnterNameAndFlagScript.h"

#include <algorithm>

#include "game/state/Entries.h"
#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace fen {

void EnterNameAndFlagScript::start() {
    // A stored flag outside the images is shown as the nearest one; the menu has reported it.
    flagno = Prefs::getInt(keys::Flag, defaults::Flag);
    MainMenuScript* menu = links.need(Handler, "Handler");
    // With 5 images a stored 9 becomes 4. An empty list is left out because its upper bound would
    // be -1, below the lower one, which std::clamp does not allow.
    if (menu && !menu->Flag.empty()) flagno = std::clamp(flagno, 0, static_cast<int>(menu->Flag.size()) - 1);
    showMenuFlag();
    showMenuName(Prefs::getString(keys::Name, defaults::Name));
}

void EnterNameAndFlagScript::update() {
    GameObject* ok = links.need(OKBtn, "OKBtn");
    Button* confirm = ok ? ok->getComponent<Button>() : nullptr;
    if (confirm) confirm->interactable = Count == 1 && !typedName().empty();
}

std::string EnterNameAndFlagScript::typedName() const {
    const GameObject* typed = links.need(InputField, "InputField");
    const fen::InputField* field = typed ? typed->getComponent<fen::InputField>() : nullptr;
    // A missing field reads as an empty name, which keeps the confirm control off.
    return field ? field->text() : std::string();
}

void EnterNameAndFlagScript::showMenuFlag() {
    if (MainMenuScript* menu = links.need(Handler, "Handler")) setEntryActive(menu->Flag, flagno, true);
}

void EnterNameAndFlagScript::showMenuName(const std::string& name) {
    if (MainMenuScript* menu = links.need(Handler, "Handler"))
        links.setText(menu->NameText, name, "NameText of Handler");
}

void EnterNameAndFlagScript::EnterNamesFlags(int no) {
    // The old marker goes off first, so that one pick is lit at a time.
    HideFlags();
    flagno = no;
    setEntryActive(Flags, no, true);
    Count = 1;
}

void EnterNameAndFlagScript::OkBtnClicked() {
    std::string name = typedName();
    // The confirm control is disabled for an empty name; a direct call keeps the same rule.
    if (name.empty()) return;
    Prefs::setInt(keys::Flag, flagno);
    Prefs::setString(keys::Name, name);
    Prefs::setInt(keys::Tutorial, 1);
    // The menu's previous flag must be hidden first, since showMenuFlag() only switches one on.
    if (MainMenuScript* menu = links.need(Handler, "Handler")) menu->HideFlags();
    showMenuFlag();
    showMenuName(name);
}

void EnterNameAndFlagScript::HideFlags() { setAllActive(Flags, false); }

void EnterNameAndFlagScript::reflect(Reflection<EnterNameAndFlagScript>& r) {
    r.field("Flags", &EnterNameAndFlagScript::Flags)
        .field("InputField", &EnterNameAndFlagScript::InputField)
        .field("OKBtn", &EnterNameAndFlagScript::OKBtn)
        .field("flagno", &EnterNameAndFlagScript::flagno)
        .field("Count", &EnterNameAndFlagScript::Count)
        .field("Handler", &EnterNameAndFlagScript::Handler)
        .method("EnterNamesFlags", &EnterNameAndFlagScript::EnterNamesFlags)
        .method("OkBtnClicked", &EnterNameAndFlagScript::OkBtnClicked)
        .method("HideFlags", &EnterNameAndFlagScript::HideFlags);
}

}  // namespace fen
