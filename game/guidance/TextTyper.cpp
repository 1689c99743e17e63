#include "game/guidance/TextTyper.h"

#include "platform/engine/Engine.h"

namespace fen {

namespace {

constexpr float typingDelay = 0.001f;
constexpr float okDelay = 2.0f;

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one character.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void TextTyper::onEnable() { invoke("StartTyping", typingDelay); }

void TextTyper::StartTyping() {
    // Hidden again before typing began: a cleared text could not type back, so it is left as it is
    // for the next showing.
    if (!gameObject().activeInHierarchy()) return;
    textComp = gameObject().getComponent<Text>();
    if (!textComp) return;
    if (textComp->text != leftAt || message.empty()) message = textComp->text;
    textComp->text.clear();
    leftAt.clear();
    startCoroutine(TypeText());
    if (activeSceneName() != "MainMenu") invoke("OkBtnActive", okDelay);
}

Routine TextTyper::TypeText() {
    // A copy: a later StartTyping may replace the message while this routine still runs.
    const std::string typed = message;
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = std::min(characterLength(static_cast<unsigned char>(typed[at])), typed.size() - at);
        if (textComp) leftAt = textComp->text += typed.substr(at, length);
        at += length;
        co_await WaitForSeconds(letterPause);
    }
}

void TextTyper::OkBtnActive() { links.show(okbutton, true, "okbutton"); }

void TextTyper::MusicPlay() { links.play(MusicBg, "MusicBg"); }

void TextTyper::reflect(Reflection<TextTyper>& r) {
    r.field("letterPause", &TextTyper::letterPause)
        .field("message", &TextTyper::message)
        .field("textComp", &TextTyper::textComp)
        .field("MusicBg", &TextTyper::MusicBg)
        .field("okbutton", &TextTyper::okbutton)
        .method("StartTyping", &TextTyper::StartTyping)
        .method("TypeText", &TextTyper::TypeText)
        .method("OkBtnActive", &TextTyper::OkBtnActive)
        .method("MusicPlay", &TextTyper::MusicPlay);
}

}  // namespace fen
