/*
 * Ties the covered buttons' interactable state to this component being enabled or disabled,
 * skipping empty entries in Blocks.
 */
#include "game/menus/LockCover.h"

namespace fen {

void LockCover::onEnable() { setBlocked(true); }

void LockCover::onDisable() { setBlocked(false); }

void LockCover::setBlocked(bool blocked) {
    for (const auto& button : Blocks)
        if (button) button->interactable = !blocked;
}

void LockCover::reflect(Reflection<LockCover>& r) { r.field("Blocks", &LockCover::Blocks); }

}  // namespace fen
