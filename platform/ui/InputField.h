#pragma once
// InputField: a text box the player types into; `characterLimit` 0 means no limit.

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class InputField : public Component {
public:
    int characterLimit = 0;
    bool interactable = true;

    const std::string& text() const { return value; }
    // Sets the text, cut to the character limit (counted in characters, not bytes).
    void setText(const std::string& text);

    static void reflect(Reflection<InputField>& r);

private:
    std::string value;
};

}  // namespace fen
