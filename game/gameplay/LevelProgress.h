#pragma once
// LevelProgress: how a completed level moves the stored progress on. Every completion of a level up
// to the free mode stores the level after it as the next one to play (a replayed earlier level
// included) and unlocks one more level while fewer than all 21 are unlocked; the completion dialog
// counts down the levels left before the free mode. A completion above the free mode (bad data)
// stores nothing.

namespace fen {

class LevelProgress {
public:
    enum class Notice { ShowCount, Hide, Keep };

    int currentLevel = 0;
    int totalLevels = 0;
    bool stored = false;
    Notice notice = Notice::Keep;
    // The notice's figure when it is shown.
    int levelsLeft = 0;

    // From the level just completed and the unlocked-level count read at completion.
    static LevelProgress afterCompletion(int completedLevel, int unlockedLevels);
};

}  // namespace fen
