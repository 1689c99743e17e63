// Gameplay figure: one frame of the free mode (level 21) of the real gameplay scene while it runs,
// with its animals multiplied to 1,000 and 10,000 (copies of the level's own animal holders on a
// grid around the player): the controller, the player's animal, every animal's movement step on
// the Move event, their navigation agents, bite animations and triggers in the physics world.
// The goals are under 0.1 ms a frame for 1,000 animals and under 1 ms for 10,000. Level21Move times
// the animals' movement steps alone (one raise of Move), to tell their share from the engine's.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneLoader.h"

namespace fen {
namespace {

constexpr int freeModeLevel = 21;
// Room for an animal's patrol points between neighbours.
constexpr float spacing = 6.0f;

class FreeModeLevel {
public:
    explicit FreeModeLevel(int animals) {
        std::string pattern = (std::filesystem::temp_directory_path() / "fenhollow-level21bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
        store = PrefsStore::open(folder, diagnostics);
        Prefs::use(store.get());
        Prefs::setInt(keys::CurrentLevel, freeModeLevel);
        Log::setEcho(false);
        Time::reset();
        runtime = std::make_unique<Runtime>([this](Scene& scene) {
            auto errors = loader.build(scene, scene.name());
            if (!errors.empty()) throw SceneLoadError(errors.front().format());
        });
        runtime->setPhysicsStep([this] { physics.step(); });
        runtime->loadScene("Gameplay");
        runtime->frame(step);
        runtime->frame(step);
        game = GameplayHandlerScript::instance;
        game->ObjectiveOkBtnClicked();
        multiply(animals);
        runtime->frame(step);
    }
    ~FreeModeLevel() {
        runtime.reset();
        Prefs::use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // A long run would otherwise drain the stamina, or let the bears next to the player bite it
    // to death, and end the level: every later frame would then time animals that stand idle.
    void frame() {
        game->stamina = 100.0f;
        game->currenthealth = game->health;
        runtime->frame(step);
    }

    bool playing() const { return game->isGameStart && !GameplayHandlerScript::isgamecomplete; }

    std::size_t animalCount() const { return holders; }
    std::size_t colliderCount() const { return physics.colliderCount(); }

private:
    // Fills the target group with copies of its own holders, in turn, on a square grid centred on
    // the player; the originals move onto the grid too.
    void multiply(int animals) {
        GameObject& targets = *game->activeLevel->child(1);
        std::vector<GameObject*> originals;
        for (std::size_t i = 0; i < targets.childCount(); ++i)
            if (targets.child(i)->child(0) && targets.child(i)->child(0)->getComponent<EnemyScript>())
                originals.push_back(targets.child(i));
        if (originals.empty()) throw std::runtime_error("level 21 has no animals to copy");
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(animals))));
        glm::vec3 centre = game->Player->transform().position();
        for (int i = 0; i < animals; ++i) {
            GameObject* holder = static_cast<std::size_t>(i) < originals.size()
                                     ? originals[static_cast<std::size_t>(i)]
                                     : &instantiate(*originals[static_cast<std::size_t>(i) % originals.size()], &targets);
            glm::vec3 at = centre + glm::vec3((static_cast<float>(i % side) - side / 2.0f) * spacing, 0.0f,
                                              (static_cast<float>(i / side) - side / 2.0f) * spacing);
            holder->transform().setPosition(at);
            holder->child(0)->transform().setLocalPosition(glm::vec3(0.0f));
        }
        holders = static_cast<std::size_t>(animals);
    }

    static constexpr float step = 1.0f / 60.0f;
    std::filesystem::path folder;
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;
    SceneLoader loader{FENHOLLOW_ASSETS_DIR};
    PhysicsWorld physics;
    std::unique_ptr<Runtime> runtime;
    GameplayHandlerScript* game = nullptr;
    std::size_t holders = 0;
};

void Level21Move(benchmark::State& state) {
    FreeModeLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state) GameplayHandlerScript::Move.raise();
}
BENCHMARK(Level21Move)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Level21Frame(benchmark::State& state) {
    FreeModeLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.frame();
    if (!level.playing()) state.SkipWithError("the level ended during the run");
    state.counters["animals"] = static_cast<double>(level.animalCount());
    state.counters["colliders"] = static_cast<double>(level.colliderCount());
    state.counters["subscribers"] = static_cast<double>(GameplayHandlerScript::Move.size());
}
BENCHMARK(Level21Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fen
