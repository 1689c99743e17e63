#pragma once
// LevelSetup: the parts of a level start that work on the level object and the scene around it:
// which level the scene plays, the level's animal at its spawn point, the minimap and camera
// following it, the target count and each level's own extras (family cubs, growth sizes, storm,
// night, the quest button). The gameplay controller runs them from its level start.

#include <cstddef>

namespace fen {

class GameObject;
class GameplayHandlerScript;

class LevelSetup {
public:
    // Stores a "CurrentLevel" that has a level object (and, first, the developer switch's level),
    // in the controller's awake, before any other component of the scene reads it.
    static void settleStoredLevel(GameplayHandlerScript& game);
    // Everything the level start does with the active level object, after activating it.
    static void prepare(GameplayHandlerScript& game, GameObject& level);

private:
    static void placePlayer(GameplayHandlerScript& game, GameObject& player, GameObject* spawn);
    static void followPlayer(GameplayHandlerScript& game, GameObject& player);
    static void setUpExtras(GameplayHandlerScript& game);
    static void aimCamera(GameplayHandlerScript& game);
};

}  // namespace fen
