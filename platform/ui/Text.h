#pragma once
// Text: a line or block of text drawn inside its RectTransform.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const std::vector<std::string>& enumNames(TextAnchor);

class Text : public Component {
public:
    std::string text;
    int fontSize = 24;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;

    static void reflect(Reflection<Text>& r);
};

}  // namespace fen
