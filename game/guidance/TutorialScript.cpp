/*
 * Steps through parallel lists of controls, hands and instructions, with count as the index of the
 * current step. Each OK moves count on by one, and the last one takes the same path as skipping.
 * That path stores the tutorial flag first and reloads the active scene after a delay.
 */
#include "game/guidance/TutorialScript.h"

#include "game/state/Entries.h"
#include "game/state/ProgressKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace fen {

namespace {

constexpr float reloadDelay = 4.8f;

}  // namespace

void TutorialScript::start() {
    count = 0;
    setEntryActive(Btns, 0, true);
    setEntryActive(Hands, 0, true);
}

void TutorialScript::OkbtnClicked() {
    int steps = static_cast<int>(Btns.size());
    // With 5 controls, the OK at count 4 finishes. The size is held as a signed int so that an
    // empty list gives -1 and finishes at once.
    if (count >= steps - 1) {
        skipbtnclicked();
        return;
    }
    ++count;
    setEntryActive(Btns, count, true);
    // Only the hand moves on; controls brought out by earlier steps stay visible.
    setEntryActive(Hands, count - 1, false);
    setEntryActive(Hands, count, true);
    if (count < static_cast<int>(DisplayObjectives.size()))
        links.setText(Displaytext, DisplayObjectives[static_cast<std::size_t>(count)], "Displaytext");
}

void TutorialScript::skipbtnclicked() {
    // FirstRunScript offers the tutorial while this key is absent, so it must be stored before the
    // scene loads again.
    Prefs::setInt(keys::Tutorial, 1);
    links.show(Loading, true, "Loading");
    invoke("restartScene", reloadDelay);
}

void TutorialScript::restartScene() { loadScene(activeSceneIndex()); }

void TutorialScript::reflect(Reflection<TutorialScript>& r) {
    r.field("Btns", &TutorialScript::Btns)
        .field("Hands", &TutorialScript::Hands)
        .field("DisplayObjectives", &TutorialScript::DisplayObjectives)
        .field("Displaytext", &TutorialScript::Displaytext)
        .field("Loading", &TutorialScript::Loading)
        .field("count", &TutorialScript::count)
        .method("OkbtnClicked", &TutorialScript::OkbtnClicked)
        .method("skipbtnclicked", &TutorialScript::skipbtnclicked)
        .method("restartScene", &TutorialScript::restartScene);
}

}  // namespace fen
