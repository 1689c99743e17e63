#pragma once
// RunningLevel: the real gameplay scene playing one level for the benchmarks, on a fresh store in a
// temporary folder, with the physics world stepping. Each frame keeps the player's stamina and
// health full, so that a long run never ends the level and times one that has stopped.

#include <memory>
#include <sstream>

#include "platform/engine/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/scene/SceneLoader.h"

namespace fen {

class GameplayHandlerScript;

class RunningLevel {
public:
    static constexpr float step = 1.0f / 60.0f;

    // Loads the level and confirms its objective, as the player would.
    explicit RunningLevel(int level);
    ~RunningLevel();

    void frame();
    bool playing() const;

    GameplayHandlerScript& game() const { return *controller; }
    Scene& scene() const { return *runtime->activeScene(); }
    std::size_t colliderCount() const { return physics.colliderCount(); }

private:
    ScratchFolder folder;
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;
    SceneLoader loader{FENHOLLOW_ASSETS_DIR};
    PhysicsWorld physics;
    std::unique_ptr<Runtime> runtime;
    GameplayHandlerScript* controller = nullptr;
};

}  // namespace fen
