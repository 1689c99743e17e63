#pragma once
// The free mode: the level after the twenty played in order, where the hunted animals come back
// without end. The main menu opens it once the player has this many levels unlocked.

namespace fen::freeMode {

inline constexpr int level = 21;
inline constexpr int unlockedLevelsToOpen = 13;

}  // namespace fen::freeMode
