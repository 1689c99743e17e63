// Gameplay figure: one frame of a running level of the real gameplay scene (the controller, the
// player's input and locomotion, the play screen) with 500 animals' movement steps on the Move event,
// each doing a little work. The goal is well under 0.05 ms per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include <glm/glm.hpp>

#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/core/Scene.h"
#include "tests/bench/RunningLevel.h"

namespace fen {
namespace {

// Stands in for a hunted animal's movement step: the distance to the player decides what it does.
class Grazer : public Component {
public:
    void Step() {
        GameplayHandlerScript* game = GameplayHandlerScript::instance();
        GameObject* player = game ? game->Player.get() : nullptr;
        if (!player) return;
        float d = glm::distance(transform().position(), player->transform().position());
        moving = d < 15.0f;
        if (moving) heading = glm::normalize(player->transform().position() - transform().position());
    }
    bool moving = false;
    glm::vec3 heading{0.0f};
};

// A running level 5 with `count` grazers subscribed to the Move event.
class GrazingLevel {
public:
    explicit GrazingLevel(int count) : level(5) {
        for (int i = 0; i < count; ++i) {
            GameObject& herd = level.scene().createRoot("Grazer");
            herd.transform().setPosition({static_cast<float>(i % 25) * 2.0f, 0.0f, static_cast<float>(i / 25) * 2.0f});
            grazers.push_back(&herd.addComponent<Grazer>());
            GameplayHandlerScript::Move.subscribe<&Grazer::Step>(*grazers.back());
        }
    }
    ~GrazingLevel() {
        for (Grazer* g : grazers) GameplayHandlerScript::Move.unsubscribe<&Grazer::Step>(*g);
    }

    RunningLevel level;
    std::vector<Grazer*> grazers;
};

void GameplayFrame(benchmark::State& state) {
    GrazingLevel grazing(static_cast<int>(state.range(0)));
    for (auto _ : state) grazing.level.frame();
    if (!grazing.level.playing()) state.SkipWithError("the level ended during the run");
}
BENCHMARK(GameplayFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
