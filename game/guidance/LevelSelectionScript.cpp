/*
 * Turns one stored count of open levels into the state of the panel's overlays and button
 * animations. Showing the panel reads the count into totalLevels, and both the locks and the
 * animation follow from that field. Choosing a level only stores it; loading the gameplay scene is
 * a separate call that has to come after it.
 */
#include "game/guidance/LevelSelectionScript.h"

#include <algorithm>
#include <string>

#include "game/state/Entries.h"
#include "game/state/ProgressKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

constexpr int panelLevels = 20;

}  // namespace

void LevelSelectionScript::onEnable() {
    Time::setTimeScale(1.0f);
    // CheckLocks goes first because AnimateButton uses the totalLevels it has just read.
    CheckLocks();
    AnimateButton();
}

void LevelSelectionScript::CheckLocks() {
    totalLevels = Prefs::getInt(keys::totalLevels, defaults::totalLevels);
    Log::info("<color=cyan>Total Levels: </color>" + std::to_string(totalLevels));
    for (int i = 0; i < panelLevels; ++i) setEntryActive(locks, i, true);
    // Level 1 is always open, even when a damaged count says fewer.
    if (totalLevels < 1) Log::warning("totalLevels " + std::to_string(totalLevels) + " is below 1; level 1 stays open");
    // A count of 3 hides overlays 0 to 2, opening levels 1 to 3; the loop also stops at the end of
    // the list when the count is larger.
    int unlocked = std::max(totalLevels, 1);
    for (int i = 0; i < unlocked && i < static_cast<int>(locks.size()); ++i) setEntryActive(locks, i, false);
}

void LevelSelectionScript::AnimateButton() {
    for (const auto& animator : levelsBtn_Animation)
        if (animator) animator->setEnabled(false);
    if (levelsBtn_Animation.empty()) return;
    // With 20 buttons, a count of 7 gives index 6, 25 gives 19 and 0 gives 0. The empty list has
    // returned above, since clamp needs an upper bound of at least 0.
    int newest = std::clamp(totalLevels - 1, 0, static_cast<int>(levelsBtn_Animation.size()) - 1);
    if (Animator* animator = entryAt(levelsBtn_Animation, newest)) animator->setEnabled(true);
}

void LevelSelectionScript::LevelButtonClicked(int level) { Prefs::setInt(keys::CurrentLevel, level); }

void LevelSelectionScript::LoadLevel() { loadScene(Runtime::gameplayScene); }

void LevelSelectionScript::reflect(Reflection<LevelSelectionScript>& r) {
    r.field("locks", &LevelSelectionScript::locks)
        .field("levelsBtn_Animation", &LevelSelectionScript::levelsBtn_Animation)
        .field("totalLevels", &LevelSelectionScript::totalLevels)
        .method("CheckLocks", &LevelSelectionScript::CheckLocks)
        .method("AnimateButton", &LevelSelectionScript::AnimateButton)
        .method("LevelButtonClicked", &LevelSelectionScript::LevelButtonClicked)
        .method("LoadLevel", &LevelSelectionScript::LoadLevel);
}

}  // namespace fen
