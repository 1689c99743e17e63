/*
 * Reads the balance afresh from the purse that key names whenever it is enabled; an object without
 * a text is skipped.
 */
#include "game/menus/BalanceText.h"

#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

void BalanceText::onEnable() {
    if (Text* text = gameObject().getComponent<Text>()) text->text = formatNumber(Purse(key).amount());
}

void BalanceText::reflect(Reflection<BalanceText>& r) { r.field("key", &BalanceText::key); }

}  // namespace fen
