#pragma once
// GameSession: one run of the game on the engine: the data folder's store, the services wired to it
// and the log, and the runtime whose scenes come from the asset files. The window runner, the
// headless runner and the console each run the game through one session.

#include <filesystem>
#include <memory>

#include "platform/engine/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneLoader.h"

namespace fen {

class GameSession {
public:
    struct Options {
        std::filesystem::path dataFolder;
        bool echoLog = true;
        bool recordLog = false;
    };

    // Opens the store (throws StoreFolderError when the folder is unusable), keeps a backup of it, and
    // makes the runtime current.
    explicit GameSession(const Options& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    // Unloads the scene and commits the store (see close()).
    ~GameSession();

    // Unloads the scene and makes the last commit; true when everything is saved. Once only: the
    // session runs no frames after it.
    bool close();
    // close() for the end of a run: the exit status, 1 with one line when the last commit failed.
    int closeForExit();
    // The last commit failed (the progress since is only in memory).
    bool savingFails() const { return saveFailing; }

    Runtime& runtime() { return *engine; }
    PrefsStore& prefs() { return *store; }
    void frame(float seconds) { engine->frame(seconds); }
    // A frame as the player's game runs it: a scene that fails to load is told in one line and the
    // main menu loads instead. Throws SceneLoadError when the main menu itself cannot load.
    void play(float seconds);

    // The assets folder: $FENHOLLOW_ASSETS if set, else the one the game was built with.
    static std::filesystem::path assetsFolder();

private:
    void commitStore();
    static void keepBackup(const std::filesystem::path& folder);
    void showSaveNoticeIfDue();

    std::unique_ptr<PrefsStore> store;
    SceneLoader loader;
    // Made before the runtime, so colliders of the first scene find it.
    PhysicsWorld physics;
    std::unique_ptr<Runtime> engine;
    bool closed = false;
    bool saveFailing = false;
    // Why saving fails, until the player has been told.
    std::string noticeCause;
};

}  // namespace fen
