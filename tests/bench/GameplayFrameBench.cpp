// Gameplay figure: one frame of a running level of the real gameplay scene (the controller, the
// player's input and locomotion, the play screen) with 500 animals' movement steps on the Move event,
// each doing a little work. The goal is well under 0.05 ms per frame.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneLoader.h"

namespace fen {
namespace {

// Stands in for a hunted animal's movement step: the distance to the player decides what it does.
class Grazer : public Component {
public:
    void Step() {
        GameplayHandlerScript* game = GameplayHandlerScript::instance;
        GameObject* player = game ? game->Player.get() : nullptr;
        if (!player) return;
        float d = glm::distance(transform().position(), player->transform().position());
        moving = d < 15.0f;
        if (moving) heading = glm::normalize(player->transform().position() - transform().position());
    }
    bool moving = false;
    glm::vec3 heading{0.0f};
};

class PlayingLevel {
public:
    explicit PlayingLevel(int subscribers) {
        std::string pattern = (std::filesystem::temp_directory_path() / "fenhollow-gameplaybench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
        store = PrefsStore::open(folder, diagnostics);
        Prefs::use(store.get());
        Prefs::setInt(keys::CurrentLevel, 5);
        Log::setEcho(false);
        Time::reset();
        runtime = std::make_unique<Runtime>([this](Scene& scene) {
            auto errors = loader.build(scene, scene.name());
            if (!errors.empty()) throw SceneLoadError(errors.front().format());
        });
        runtime->loadScene("Gameplay");
        runtime->frame(step);
        runtime->frame(step);
        game = GameplayHandlerScript::instance;
        game->ObjectiveOkBtnClicked();
        Scene& scene = *runtime->activeScene();
        for (int i = 0; i < subscribers; ++i) {
            GameObject& herd = scene.createRoot("Grazer");
            herd.transform().setPosition({static_cast<float>(i % 25) * 2.0f, 0.0f, static_cast<float>(i / 25) * 2.0f});
            grazers.push_back(&herd.addComponent<Grazer>());
            GameplayHandlerScript::Move.subscribe<&Grazer::Step>(*grazers.back());
        }
    }
    ~PlayingLevel() {
        for (Grazer* g : grazers) GameplayHandlerScript::Move.unsubscribe<&Grazer::Step>(*g);
        runtime.reset();
        Prefs::use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    void frame() {
        // A long run would otherwise drain the stamina and end the level.
        game->stamina = 100.0f;
        runtime->frame(step);
    }

    static constexpr float step = 1.0f / 64.0f;
    std::filesystem::path folder;
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;
    SceneLoader loader{FENHOLLOW_ASSETS_DIR};
    std::unique_ptr<Runtime> runtime;
    GameplayHandlerScript* game = nullptr;
    std::vector<Grazer*> grazers;
};

void GameplayFrame(benchmark::State& state) {
    PlayingLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.frame();
    state.counters["isGameStart"] = level.game->isGameStart ? 1.0 : 0.0;
}
BENCHMARK(GameplayFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
