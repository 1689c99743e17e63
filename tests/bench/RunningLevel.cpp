#include "tests/bench/RunningLevel.h"

#include <stdexcept>
#include <string>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

RunningLevel::RunningLevel(int level) {
    store = PrefsStore::open(folder.path(), diagnostics);
    Prefs::use(store.get());
    Prefs::setInt(keys::CurrentLevel, level);
    Log::setEcho(false);
    Time::reset();
    runtime = std::make_unique<Runtime>([this](Scene& scene) {
        auto errors = loader.build(scene, scene.name());
        if (!errors.empty()) throw SceneLoadError(errors.front().format());
    });
    runtime->setPhysicsStep([this] { physics.step(); });
    runtime->setSettleStep([this] { physics.settle(); });
    runtime->loadScene("Gameplay");
    runtime->frame(step);
    runtime->frame(step);
    controller = GameplayHandlerScript::instance;
    if (!controller) throw std::runtime_error("the gameplay scene has no controller");
    controller->ObjectiveOkBtnClicked();
}

RunningLevel::~RunningLevel() {
    runtime.reset();
    Prefs::use(nullptr);
    store.reset();
}

void RunningLevel::frame() {
    controller->stamina = 100.0f;
    controller->currenthealth = controller->health;
    runtime->frame(step);
}

bool RunningLevel::playing() const { return controller->isGameStart && !GameplayHandlerScript::isgamecomplete; }

}  // namespace fen
