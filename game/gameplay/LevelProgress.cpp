#include "game/gameplay/LevelProgress.h"

#include "game/state/FreeMode.h"

namespace fen {

LevelProgress LevelProgress::afterCompletion(int completedLevel, int unlockedLevels) {
    LevelProgress next;
    next.currentLevel = completedLevel;
    next.totalLevels = unlockedLevels;
    if (completedLevel > freeMode::level) return next;
    next.currentLevel = completedLevel + 1;
    next.stored = true;
    // A count below zero is bad data; counting up from zero keeps the sums in range.
    if (unlockedLevels < 0) unlockedLevels = 0;
    if (unlockedLevels < freeMode::level) {
        next.totalLevels = unlockedLevels + 1;
        next.notice = Notice::ShowCount;
        next.levelsLeft = freeMode::level - 1 - unlockedLevels;
    } else {
        next.notice = Notice::Hide;
    }
    return next;
}

}  // namespace fen
