/*
 * Switches a level's objects over to play, with the levels grouped by how their level object is
 * laid out. The groups differ in what gets the minimap marker: each target, child 0 of each
 * target, the target group itself or a separate goal. The helpers read children by fixed index, so
 * the order of children under a level object is part of its data. Where a marker, goal or subject
 * is missing, a report is made and the remaining steps go on.
 */
#include "game/gameplay/LevelOpening.h"

#include "game/creatures/BrenvikInput.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/minimap/MinimapMarker.h"
#include "game/state/TextFormat.h"

namespace fen {

void LevelOpening::begin(GameplayHandlerScript& game, GameObject& level) {
    GameObject* targets = level.child(1);
    switch (game.currentLevel) {
        case 1:
            openTargets(game, level);
            markTargets(game, level);
            game.links.show(game.btns, false, "btns");
            game.links.show(game.TutorialUI, true, "TutorialUI");
            break;
        case 2:
            openTargets(game, level);
            // Here the group object itself carries the marker and the highlight, so its children
            // are not marked one by one.
            if (targets) mark(game, *targets, 1);
            startFamilyCubs(game);
            break;
        case 4:
        case 6:
            openTargets(game, level);
            markTargetSubjects(game, level, 4);
            break;
        case 5:
            openTargets(game, level);
            if (targets) mark(game, *targets, 1);
            break;
        case 7:
        case 9:
        case 10:
            openTargets(game, level);
            markTargetSubjects(game, level, 2);
            break;
        case 8:
            openTargets(game, level);
            if (GameObject* goal = level.child(2))
                mark(game, *goal, 1);
            else
                game.links.report(where(game, "goal (child 2)"));
            break;
        case 11:
        case 12:
        case 16:
            // The target group itself is not switched on here, unlike in openTargets; only the
            // markers and highlights of its children are.
            game.links.showChild(level, 0, false, where(game, "opening set (child 0)"));
            markTargets(game, level);
            break;
        default: break;
    }
}

void LevelOpening::openTargets(GameplayHandlerScript& game, GameObject& level) {
    game.links.showChild(level, 0, false, where(game, "opening set (child 0)"));
    game.links.showChild(level, 1, true, where(game, "target group (child 1)"));
}

// The marker and the highlight are handled apart, so an object without a marker still shows its
// highlight.
void LevelOpening::mark(GameplayHandlerScript& game, GameObject& object, std::size_t highlight) {
    if (MinimapMarker* marker = object.getComponent<MinimapMarker>())
        marker->setEnabled(true);
    else
        game.links.report(where(game, "MinimapMarker of a marked object"));
    game.links.showChild(object, highlight, true, where(game, "highlight of a marked object"));
}

void LevelOpening::markTargets(GameplayHandlerScript& game, GameObject& level) {
    GameObject* targets = level.child(1);
    // No report here: prepare has already reported a level without a target group.
    if (!targets) return;
    for (std::size_t i = 0; i < targets->childCount(); ++i) mark(game, *targets->child(i), 1);
}

void LevelOpening::markTargetSubjects(GameplayHandlerScript& game, GameObject& level, std::size_t highlight) {
    GameObject* targets = level.child(1);
    if (!targets) return;
    for (std::size_t i = 0; i < targets->childCount(); ++i) {
        // The marked subject sits one step deeper than in markTargets: the target, then its child
        // 0, then that child's highlight.
        if (GameObject* subject = targets->child(i)->child(0))
            mark(game, *subject, highlight);
        else
            game.links.report(where(game, "target without child 0"));
    }
}

void LevelOpening::startFamilyCubs(GameplayHandlerScript& game) {
    GameObject* cubs = game.links.need(game.FamilyCub, "FamilyCub");
    if (!cubs) return;
    for (std::size_t i = 0; i < 2; ++i) {
        // setUpExtras has already activated and placed FamilyCub; here its children 0 and 1 get
        // their input enabled, and a missing one does not stop the other.
        GameObject* cub = cubs->child(i);
        BrenvikInput* input = cub ? cub->getComponent<BrenvikInput>() : nullptr;
        if (input)
            input->setEnabled(true);
        else
            game.links.report("a BrenvikInput on FamilyCub child " + formatNumber(static_cast<int>(i)));
    }
}

std::string LevelOpening::where(const GameplayHandlerScript& game, const char* what) {
    return "level " + formatNumber(game.currentLevel) + " " + what;
}

}  // namespace fen
