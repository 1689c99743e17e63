#pragma once
// LevelOpening: what each level does to its own objects when the player confirms the objective:
// hiding the opening set (child 0), showing the target group (child 1), putting the targets (or the
// level's goal) on the minimap and showing their highlight child, and the tutorial's and family
// level's extras. Levels 13 to 20 and the free mode's extra group follow in the controller.

#include <cstddef>
#include <string>

namespace fen {

class GameObject;
class GameplayHandlerScript;

class LevelOpening {
public:
    static void begin(GameplayHandlerScript& game, GameObject& level);
    // Hides the opening set and shows the target group.
    static void openTargets(GameplayHandlerScript& game, GameObject& level);

private:
    // Enables the object's minimap marker and shows its child `highlight`.
    static void mark(GameplayHandlerScript& game, GameObject& object, std::size_t highlight);
    // Marks child 0 of every target, with that child's child `highlight` shown.
    static void markTargetSubjects(GameplayHandlerScript& game, GameObject& level, std::size_t highlight);
    static void markTargets(GameplayHandlerScript& game, GameObject& level);
    static void startFamilyCubs(GameplayHandlerScript& game);
    static std::string where(const GameplayHandlerScript& game, const char* what);
};

}  // namespace fen
