#pragma once
// QuestProgress: what a kill tells the daily quest board. The board provides it; a hunted animal
// finds the scene's board through it after the kill of a quest species, so the creatures need not
// know the board.

namespace fen {

class QuestProgress {
public:
    virtual ~QuestProgress() = default;

    // Reloads the stored counts and targets and completes what they reach.
    virtual void UpdateTaskWithKills() = 0;

protected:
    QuestProgress() = default;
    QuestProgress(const QuestProgress&) = default;
    QuestProgress& operator=(const QuestProgress&) = default;
};

}  // namespace fen
