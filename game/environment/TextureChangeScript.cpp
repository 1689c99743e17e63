/*
 * Reads the stored wolf number on each enable and, when the list holds a material for it, hands
 * that material to the renderer on the same object.
 */
#include "game/environment/TextureChangeScript.h"

#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"

namespace fen {

void TextureChangeScript::onEnable() {
    int wolf = Prefs::getInt(keys::SelectedBus, defaults::SelectedBus);
    Renderer* renderer = gameObject().getComponent<Renderer>();
    // Wolves count from 1 and the list from 0, so wolf 3 takes mat[2].
    bool known = wolf >= 1 && wolf <= static_cast<int>(mat.size()) && mat[static_cast<std::size_t>(wolf - 1)];
    if (!renderer || !known) {
        Log::warning("TextureChangeScript on " + gameObject().path() + ": no renderer or material for wolf " +
                     std::to_string(wolf));
        return;
    }
    renderer->material = mat[static_cast<std::size_t>(wolf - 1)];
}

void TextureChangeScript::reflect(Reflection<TextureChangeScript>& r) { r.field("mat", &TextureChangeScript::mat); }

}  // namespace fen
