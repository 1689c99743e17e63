#pragma once
// BalanceText: writes a stored balance ("Cash" or "Diamond") into the text on its object each time
// the object is shown, so a panel opened after the balance changed elsewhere (a reward, a purchase
// on another panel) never shows a stale or empty figure. While the panel is open, the scripts that
// change the balance write the text themselves.

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class BalanceText : public Component {
public:
    std::string key = "Cash";

    void onEnable() override;

    static void reflect(Reflection<BalanceText>& r);
};

}  // namespace fen
