#pragma once
// OnScreenKeyboard: the small keyboard a pad player types a name with. Its object is a panel,
// hidden until the pad presses south on an input field (FocusNavigator opens it on that field);
// the keys are made when it first shows: the letters, a space, a delete and Done. A key types into
// the field (within its character limit); Done, or the pad's east and Escape, close the keyboard
// and give the focus back to the field.

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class InputField;

class OnScreenKeyboard : public Component {
public:
    void awake() override;

    // Shows the keyboard typing into `field`, the focus on its first key.
    void open(InputField& field);
    // Operations of the keys: a character, the last one removed, closing.
    void Type(const std::string& character);
    void Delete();
    void Done();

    // The field typed into, or nullptr.
    InputField* target() const { return field.get(); }

    static void reflect(Reflection<OnScreenKeyboard>& r);

private:
    void makeKeys();
    GameObject& makeKey(const std::string& name, const std::string& label, glm::vec2 centre, glm::vec2 size);

    Ref<InputField> field;
    Ref<GameObject> firstKey;
};

}  // namespace fen
