/*
 * Passes each button's step to PlayerSettings, then rereads every setting for display, so the page
 * shows what the store holds and not what the button asked for.
 */
#include "game/menus/OptionsPanel.h"

#include "game/state/PlayerSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

void OptionsPanel::onEnable() { showValues(); }

void OptionsPanel::Lower(const std::string& key) {
    PlayerSettings::lower(key);
    showValues();
}

void OptionsPanel::Raise(const std::string& key) {
    PlayerSettings::raise(key);
    showValues();
}

void OptionsPanel::showValues() {
    for (std::string_view key : PlayerSettings::keys()) {
        // A setting whose row, "Value" child or Text is absent is skipped, so a page may show only
        // some of the settings.
        GameObject* row = gameObject().findChild(key);
        GameObject* value = row ? row->findChild("Value") : nullptr;
        if (Text* text = value ? value->getComponent<Text>() : nullptr) text->text = PlayerSettings::shown(key);
    }
}

void OptionsPanel::reflect(Reflection<OptionsPanel>& r) {
    r.method("Lower", &OptionsPanel::Lower).method("Raise", &OptionsPanel::Raise);
}

}  // namespace fen
