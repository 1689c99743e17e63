/*
 * Names the fill methods and guards the fill amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace fen {

const std::vector<std::string>& enumNames(FillMethod) {
    static const std::vector<std::string> names{"None", "Horizontal", "Vertical", "Radial360"};
    return names;
}

// std::clamp would let NaN through, as its comparisons with NaN are false, so NaN becomes 0 first.
void Image::setFillAmount(float amount) { fill = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::reflect(Reflection<Image>& r) {
    // fillAmount goes through its setter, so reflected writes are clamped too.
    r.field("color", &Image::color)
        .field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod)
        .property<float>("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

}  // namespace fen
