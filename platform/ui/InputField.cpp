/*
 * Holds the typed text and cuts it to the limit whenever it is set; lowering the limit later
 * leaves the present text as it is.
 */
#include "platform/ui/InputField.h"

namespace fen {

namespace {

// Byte length of the first `limit` UTF-8 characters of `s`.
std::size_t prefixOfCharacters(const std::string& s, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and start no character. For "éa" with
        // limit 1 the result is 2, both bytes of "é".
        bool startsCharacter = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == limit) return i;
    }
    return s.size();
}

}  // namespace

void InputField::setText(const std::string& text) {
    value =
        characterLimit > 0 ? text.substr(0, prefixOfCharacters(text, static_cast<std::size_t>(characterLimit))) : text;
}

void InputField::reflect(Reflection<InputField>& r) {
    r.field("characterLimit", &InputField::characterLimit)
        .field("interactable", &InputField::interactable)
        .property<std::string>("text", &InputField::text, &InputField::setText);
}

}  // namespace fen
