#pragma once
// AdCanvas: what the ad placeholders are drawn on, in window pixels (y down): filled boxes with
// rounded corners and centred texts. The window's screen renderer is one.

#include <string>

#include "platform/core/Color.h"
#include "platform/ui/UiRect.h"

namespace fen {

class AdCanvas {
public:
    virtual ~AdCanvas() = default;

    // `cornerRadius` rounds the corners (half the shorter side makes a disc).
    virtual void box(const UiRect& pixels, const Color& color, float cornerRadius) = 0;
    virtual void label(const std::string& text, const UiRect& pixels, int pixelSize, const Color& color) = 0;
};

}  // namespace fen
