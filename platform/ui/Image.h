#pragma once
// Image: a coloured (optionally textured) rectangle; a filled image shows only `fillAmount` (0..1)
// of itself, horizontally, vertically or as a radial sweep.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
const std::vector<std::string>& enumNames(FillMethod);

class Image : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fill; }
    // The engine keeps the fill within 0..1.
    void setFillAmount(float amount);

    static void reflect(Reflection<Image>& r);

private:
    float fill = 1.0f;
};

}  // namespace fen
