#pragma once
// EnterNameAndFlagScript: the dialog in which the player types a name and picks a flag. The confirm
// control is usable exactly while a flag has been picked and the name is not empty (checked every
// frame); confirming stores both and shows them in the main menu's profile.

#include <vector>

#include "game/menus/MainMenuScript.h"
#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class EnterNameAndFlagScript : public Component {
public:
    // The dialog's own flag markers, in the order of the menu's flag images.
    std::vector<Ref<GameObject>> Flags;
    // The name field (an object carrying an InputField) and the confirm control.
    Ref<GameObject> InputField;
    Ref<GameObject> OKBtn;
    int flagno = 0;
    // 0 until a flag is picked in this dialog, then 1 for good.
    int Count = 0;
    Ref<MainMenuScript> Handler;

    void start() override;
    void update() override;

    void EnterNamesFlags(int no);
    void OkBtnClicked();
    void HideFlags();

    static void reflect(Reflection<EnterNameAndFlagScript>& r);

private:
    std::string typedName() const;
    // The menu's flag and name, shown as the dialog sets them.
    void showMenuFlag();
    void showMenuName(const std::string& name);
    // Scene references that turned out missing, reported once each.
    mutable SceneLinks links{"EnterNameAndFlagScript"};
};

}  // namespace fen
