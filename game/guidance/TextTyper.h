#pragma once
// TextTyper: makes the text on its object type itself out each time the object is shown. The text
// the element holds at that moment is the message; the element is cleared and the message comes
// back one character at a time, `letterPause` seconds apart (the first at once). Outside the menu
// scene the dialog's OK control is brought up 2 s after typing starts, so it cannot be dismissed
// unread. Hiding the object stops the typing where it is; shown again, it types the whole message
// afresh, unless something else has put a new text in meanwhile (then that is the message).

#include <string>

#include "game/state/SceneLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace fen {

class TextTyper : public Component {
public:
    float letterPause = 0.05f;
    std::string message;
    Ref<Text> textComp;
    Ref<AudioSource> MusicBg;
    Ref<GameObject> okbutton;

    void onEnable() override;

    void StartTyping();
    Routine TypeText();
    void OkBtnActive();
    void MusicPlay();

    static void reflect(Reflection<TextTyper>& r);

private:
    // The text as the typing last left it: finding it there again, the typer knows it is its own
    // half-typed message, not a new one.
    std::string leftAt;
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"TextTyper"};
};

}  // namespace fen
