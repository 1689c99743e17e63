/*
 * Builds a keyboard of ordinary buttons under its own object and types into one input field at a
 * time. open() sets the field and shows the keys, each key's binding calls Type, Delete or Done by
 * name, and Done hides the keyboard and lets go of the field. The field is held by a reference
 * that is checked on each use, so keys do nothing without one.
 */
#include "platform/ui/OnScreenKeyboard.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEditing.h"

namespace fen {

namespace {

// There is room for three rows: a fourth would land on the line of Space, Delete and Done.
constexpr const char* rows[] = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ"};
constexpr glm::vec2 keySize{76.0f, 62.0f};
// Key centres this far apart, across and down; the letters start at the same left on every row.
constexpr glm::vec2 pitch{86.0f, 76.0f};
constexpr float topRow = 114.0f;
constexpr glm::vec2 wideKey{170.0f, 62.0f};

}  // namespace

void OnScreenKeyboard::awake() { makeKeys(); }

GameObject& OnScreenKeyboard::makeKey(const std::string& name, const std::string& label, glm::vec2 centre,
                                      glm::vec2 size) {
    GameObject& key = gameObject().createChild(name);
    auto& rect = key.addComponent<RectTransform>();
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    auto& image = key.addComponent<Image>();
    image.color = {0.28f, 0.36f, 0.3f, 1.0f};
    image.sprite = "button";
    key.addComponent<Button>();
    GameObject& text = key.createChild("Label");
    auto& fill = text.addComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the label over the whole key.
    fill.anchorMin = glm::vec2(0.0f);
    fill.anchorMax = glm::vec2(1.0f);
    fill.sizeDelta = glm::vec2(0.0f);
    auto& caption = text.addComponent<Text>();
    caption.text = label;
    caption.fontSize = 28;
    caption.color = {0.94f, 0.92f, 0.86f, 1.0f};
    return key;
}

void OnScreenKeyboard::makeKeys() {
    // Centres ten columns on 0: the first key is at -387 and the tenth at -387 + 774 = 387.
    const float left = -pitch.x * 4.5f;
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        std::string letters = rows[row];
        for (std::size_t i = 0; i < letters.size(); ++i) {
            std::string letter(1, letters[i]);
            glm::vec2 at{left + pitch.x * static_cast<float>(i), topRow - pitch.y * static_cast<float>(row)};
            GameObject& key = makeKey("Key" + letter, letter, at, keySize);
            // The method is found by name, so it must match a name registered in reflect().
            key.getComponent<Button>()->onClick.push_back({&gameObject(), "OnScreenKeyboard", "Type", Value(letter)});
            if (!firstKey) firstKey = &key;
        }
    }
    // 114 - 228 = -114, one step below the last row of letters at -38.
    const float bottom = topRow - pitch.y * 3.0f;
    GameObject& space = makeKey("Space", "Space", {-200.0f, bottom}, wideKey);
    space.getComponent<Button>()->onClick.push_back(
        {&gameObject(), "OnScreenKeyboard", "Type", Value(std::string(" "))});
    GameObject& erase = makeKey("Delete", "Delete", {0.0f, bottom}, wideKey);
    erase.getComponent<Button>()->onClick.push_back({&gameObject(), "OnScreenKeyboard", "Delete", Value()});
    GameObject& done = makeKey("Done", "Done", {200.0f, bottom}, wideKey);
    Button& finish = *done.getComponent<Button>();
    // Lets Escape and the pad's east button close the keyboard through FocusNavigator.
    finish.goesBack = true;
    finish.onClick.push_back({&gameObject(), "OnScreenKeyboard", "Done", Value()});
}

void OnScreenKeyboard::open(InputField& typedInto) {
    field = &typedInto;
    gameObject().setActive(true);
    // Read after the activation because the keys are made in awake().
    if (GameObject* key = firstKey.get()) FocusNavigator::focusOn(*key);
}

void OnScreenKeyboard::Type(const std::string& character) {
    // setText() applies the character limit, so a key pressed on a full field adds nothing.
    if (InputField* typed = field.get()) typed->setText(typed->text() + character);
}

void OnScreenKeyboard::Delete() {
    InputField* typed = field.get();
    if (!typed) return;
    std::string text = typed->text();
    dropLastCharacter(text);
    typed->setText(text);
}

void OnScreenKeyboard::Done() {
    gameObject().setActive(false);
    // The focus goes back before the field is cleared, as the field is needed to find its object.
    if (InputField* typed = field.get()) FocusNavigator::focusOn(typed->gameObject());
    field = nullptr;
}

void OnScreenKeyboard::reflect(Reflection<OnScreenKeyboard>& r) {
    r.method("Type", &OnScreenKeyboard::Type)
        .method("Delete", &OnScreenKeyboard::Delete)
        .method("Done", &OnScreenKeyboard::Done);
}

}  // namespace fen
