#pragma once
// LockCover: a lock overlay that really blocks what it covers. While the overlay is shown the
// covered buttons cannot be tapped; when it is hidden they can again. The menus only show and hide
// their lock overlays, so a locked level or environment cannot be chosen through its control.

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace fen {

class LockCover : public Component {
public:
    std::vector<Ref<Button>> Blocks;

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<LockCover>& r);

private:
    void setBlocked(bool blocked);
};

}  // namespace fen
