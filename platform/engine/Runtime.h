#pragma once
// Runtime: the engine's frame loop and the loaded scene. One runtime is current at a time; game code
// reaches it through the engine functions (Engine.h).
//
// The frame, in order:
//  1. take the frame's input, apply a requested scene load, run pending start()s, then the
//     navigation step (the menus' focus acts on the frame's keys);
//  2. physics (trigger enter/leave);
//  3. update() of every live component, in scene order;
//  4. scheduled calls that are due;
//  5. routines that are due;
//  6. lateUpdate() of every live component;
//  7. render (window only), then destroy what was marked, then commit the store.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/core/FrameCalls.h"
#include "platform/core/Scene.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Scheduler.h"

namespace fen {

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Runtime final : public FrameCalls {
public:
    // Fills a new, empty scene with the content of the named scene; throws SceneLoadError.
    using SceneBuilder = std::function<void(Scene&)>;

    static constexpr std::array<std::string_view, 3> buildList{"MainMenu", "Gameplay", "Loading"};
    // The build list's scenes by index.
    static constexpr int mainMenuScene = 0;
    static constexpr int gameplayScene = 1;
    static constexpr int loadingScene = 2;
    // The build index of a scene name, or -1.
    static int buildIndexOf(std::string_view name);

    explicit Runtime(SceneBuilder builder);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();
    static bool exists() { return active != nullptr; }

    // Requests a single-scene load at the start of the next frame; a later request replaces it.
    void loadScene(int buildIndex);
    void loadScene(std::string_view name);
    bool hasPendingLoad() const { return pendingLoad.has_value(); }
    // The build index of the requested load, or -1 when none is pending.
    int pendingLoadIndex() const { return pendingLoad.value_or(-1); }
    Scene* activeScene() const { return scene.get(); }

    // Runs one whole frame of `seconds` of real time.
    void frame(float seconds);

    void schedule(Component& target, std::string_view method, float delay) override;
    void startRoutine(Component& owner, Routine routine) override { routineRunner.start(owner, std::move(routine)); }
    RoutineRunner& routines() { return routineRunner; }
    Scheduler& scheduler() { return calls; }

    GameObject& instantiate(const GameObject& original, GameObject* parent);
    void destroy(Object& target, float delay);

    void setPhysicsStep(std::function<void()> step) { physicsStep = std::move(step); }
    void setNavigationStep(std::function<void()> step) { navigationStep = std::move(step); }
    // Runs after the updates, the scheduled calls and the routines, before the late updates (the
    // physics world settles what they moved there).
    void setSettleStep(std::function<void()> step) { settleStep = std::move(step); }
    void setRenderStep(std::function<void()> step) { renderStep = std::move(step); }
    // Runs at the end of every frame and at scene loads (the store commits there).
    void setCommitStep(std::function<void()> step) { commitStep = std::move(step); }

private:
    void applySceneLoad();
    void runStarts();
    void runUpdates();
    void runLateUpdates();

    static inline Runtime* active = nullptr;

    SceneBuilder builder;
    std::unique_ptr<Scene> scene;
    std::optional<int> pendingLoad;
    Scheduler calls;
    RoutineRunner routineRunner;
    std::function<void()> physicsStep;
    std::function<void()> navigationStep;
    std::function<void()> settleStep;
    std::function<void()> renderStep;
    std::function<void()> commitStep;
};

}  // namespace fen
