/*
 * Brings the gameplay scene to a playing level, then runs it one fixed step at a time. The
 * constructor stores the level number before the scene loads, and runs two frames before it
 * fetches the controller and confirms the objective.
 */
#include "tests/bench/RunningLevel.h"

#include <stdexcept>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"

namespace fen {

RunningLevel::RunningLevel(int level) : session({folder.path(), false, false}) {
    Prefs::setInt(keys::CurrentLevel, level);
    session.runtime().loadScene(Runtime::gameplayScene);
    session.frame(step);
    session.frame(step);
    controller = GameplayHandlerScript::instance();
    // The other methods use the controller unchecked, so construction fails here without one.
    if (!controller) throw std::runtime_error("the gameplay scene has no controller");
    controller->ObjectiveOkBtnClicked();
}

void RunningLevel::frame() {
    controller->stamina = 100.0f;
    controller->currenthealth = controller->health;
    session.frame(step);
}

bool RunningLevel::playing() const { return controller->isGameStart && !GameplayHandlerScript::isgamecomplete; }

Scene& RunningLevel::scene() { return *session.runtime().activeScene(); }

std::size_t RunningLevel::colliderCount() const { return PhysicsWorld::current()->colliderCount(); }

}  // namespace fen
