#pragma once
// RunningLevel: the real gameplay scene playing one level for the benchmarks, in a game session on a
// fresh store in a scratch folder, so that a frame is the game's own: the physics world stepping and
// the store's commit at its end. Each frame keeps the player's stamina and health full, so that a
// long run never ends the level and times one that has stopped.

#include <cstddef>

#include "app/session/GameSession.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {

class GameplayHandlerScript;
class Scene;

class RunningLevel {
public:
    static constexpr float step = 1.0f / 60.0f;

    // Loads the level and confirms its objective, as the player would.
    explicit RunningLevel(int level);

    void frame();
    bool playing() const;

    GameplayHandlerScript& game() const { return *controller; }
    Scene& scene();
    std::size_t colliderCount() const;

private:
    ScratchFolder folder;
    GameSession session;
    GameplayHandlerScript* controller = nullptr;
};

}  // namespace fen
