#pragma once

#include "platform/services/AdService.h"

#include <functional>

namespace fen {

// Shows the ads of the AdService on screen (the window's placeholder overlay). Without a presenter
// every shown ad closes at once. All calls come from the main thread.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Called for every ad the service shows. position matters for banners and medium rectangles
    // only. For a rewarded video onClosed is the game's callback: the presenter calls it exactly
    // once, later, on the main thread, with whether the video was watched to the end; for every
    // other kind onClosed is empty.
    virtual void present(AdKind kind, AdPosition position, std::function<void(bool watched)> onClosed) = 0;

    // Called when the game hides the standard banner.
    virtual void hideBanner() = 0;
};

}  // namespace fen
