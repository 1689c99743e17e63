/*
 * Sets up one run of the game around a preferences store and a runtime, and takes it down in a
 * fixed order. The runtime is given callbacks into the session for building scenes, stepping
 * physics and committing the store. A failed commit is remembered and its cause kept until a later
 * commit step can show it as a banner in the active scene. The same commit runs once more on
 * closing, and its result decides the exit status.
 */
#include "app/session/GameSession.h"

#include <iostream>

#include "app/session/SaveNotice.h"
#include "game/registry/GameTypes.h"
#include "game/state/PlayerSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsCommitError.h"
#include "platform/prefs/SaveBackup.h"
#include "platform/runtime/AssetFolder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EngineTypes.h"
#include "platform/services/Services.h"
#include "platform/ui/FocusNavigator.h"

namespace fen {

std::filesystem::path GameSession::assetsFolder() { return AssetFolder::path(); }

GameSession::GameSession(const Options& options)
    : store(PrefsStore::open(options.dataFolder, std::cerr)), loader(assetsFolder()) {
    registerEngineTypes();
    registerGameTypes();
    Log::setEcho(options.echoLog);
    Log::setRecording(options.recordLog);
    keepBackup(options.dataFolder);
    // Prefs gets a plain pointer while the session keeps ownership, so close() has to take it back
    // before the store is destroyed.
    Prefs::use(store.get());
    PlayerSettings::apply();
    Services::analytics().setErrorSink([](const std::string& line) { Log::error(line); });
    Services::analytics().setOutputFile(options.dataFolder / "analytics.jsonl");
    Services::links().setErrorSink([](const std::string& line) { Log::error(line); });
    Time::reset();
    // The callback captures this, so the session must stay at one address; the deleted copy
    // operations see to that. Both ways a build can fail leave here as SceneLoadError, the type
    // play() recovers from.
    engine = std::make_unique<Runtime>([this](Scene& scene) {
        std::vector<SceneError> errors;
        physics.resetMaxPenetration();
        try {
            errors = loader.build(scene, scene.name());
        } catch (const std::exception& e) {
            // Whatever escapes the loader is still a failed load, never the end of the game.
            throw SceneLoadError("assets/scenes/" + scene.name() + ".json: " + e.what());
        }
        // Only the first of the errors is reported.
        if (!errors.empty()) throw SceneLoadError(errors.front().format());
    });
    engine->setNavigationStep(FocusNavigator::step);
    engine->setPhysicsStep([this] { physics.step(); });
    engine->setSettleStep([this] { physics.settle(); });
    engine->setCommitStep([this] { commitStore(); });
}

void GameSession::play(float seconds) {
    // Read before the frame, because the frame may carry out the load and the handler still needs
    // to know which scene was asked for.
    const int requested = engine->pendingLoadIndex();
    try {
        engine->frame(seconds);
    } catch (const SceneLoadError& e) {
        // Falling back makes sense only for another scene. If the main menu itself failed, asking
        // for it again could repeat the failure without end.
        if (requested < 0 || requested == Runtime::mainMenuScene) throw;
        std::cerr << "fenhollow: " << e.what() << "; back to the main menu\n";
        engine->loadScene(Runtime::mainMenuScene);
    }
}

GameSession::~GameSession() { close(); }

// A second call does no work and gives the same answer, so the destructor can follow an explicit
// close.
bool GameSession::close() {
    if (!closed) {
        closed = true;
        // The runtime goes first, while Prefs still points to the store, so writes made as the
        // scene unloads are part of the last commit.
        engine.reset();
        Services::analytics().waitForPendingChecks();
        Services::analytics().flush();
        commitStore();
        Prefs::use(nullptr);
    }
    return !saveFailing;
}

int GameSession::closeForExit() {
    if (close()) return 0;
    std::cerr << "fenhollow: the last save failed; the progress since the last good save is lost\n";
    return 1;
}

// Before the first write of the run: a bad run can always be undone to how it started.
void GameSession::keepBackup(const std::filesystem::path& folder) {
    // A failed backup is only a warning; the session starts anyway.
    try {
        SaveBackup::keep(folder, SaveBackup::atStart);
    } catch (const std::exception& e) {
        Log::warning(std::string("No backup of the preferences could be kept: ") + e.what());
    }
}

void GameSession::commitStore() {
    // Comes before the early return, so a waiting notice is shown even when there is nothing to
    // write.
    showSaveNoticeIfDue();
    if (!store->hasPendingWrites()) return;
    try {
        store->commit();
    } catch (const PrefsCommitError& e) {
        // Told once, not once a frame: the writes stay in memory and every later commit retries them.
        if (!saveFailing) {
            Log::error(std::string(e.what()) + "; the progress stays in memory and the game keeps trying");
            noticeCause = e.cause();
        }
        saveFailing = true;
        return;
    }
    // Reached only after a successful commit, so the recovery is logged once per run of failures.
    if (saveFailing) Log::info("The preferences are saved again");
    saveFailing = false;
}

void GameSession::showSaveNoticeIfDue() {
    // The cause is kept until a scene is active. The engine test matters on closing, when the last
    // commit runs after the runtime is gone.
    if (noticeCause.empty() || !engine || !engine->activeScene()) return;
    SaveNotice::show(*engine->activeScene(), noticeCause);
    noticeCause.clear();
}

}  // namespace fen
