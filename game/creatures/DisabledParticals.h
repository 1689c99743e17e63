#pragma once
// DisabledParticals: hides its object two seconds after each time it is shown (the player's skill
// effects). Every showing schedules its own hiding; nothing cancels an earlier one.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class DisabledParticals : public Component {
public:
    void onEnable() override;
    void DisabledPartical();

    static void reflect(Reflection<DisabledParticals>& r);
};

}  // namespace fen
