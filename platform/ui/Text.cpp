/*
 * Supplies the reflected field names of the text component and the name table of its alignment
 * enum.
 */
#include "platform/ui/Text.h"

namespace fen {

const std::vector<std::string>& enumNames(TextAnchor) {
    // Ordered as the enumerators are: LowerLeft has value 6 and names[6] matches.
    static const std::vector<std::string> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

void Text::reflect(Reflection<Text>& r) {
    r.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment);
}

}  // namespace fen
