#include "game/menus/OptionsPanel.h"

#include "game/state/PlayerSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

namespace {

GameObject* childNamed(GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->name == name) return parent.child(i);
    return nullptr;
}

}  // namespace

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
        GameObject* row = childNamed(gameObject(), key);
        GameObject* value = row ? childNamed(*row, "Value") : nullptr;
        if (Text* text = value ? value->getComponent<Text>() : nullptr) text->text = PlayerSettings::shown(key);
    }
}

void OptionsPanel::reflect(Reflection<OptionsPanel>& r) {
    r.method("Lower", &OptionsPanel::Lower).method("Raise", &OptionsPanel::Raise);
}

}  // namespace fen

using fen::OptionsPanel;
FEN_REGISTER_COMPONENT(OptionsPanel)
