/*
 * Each step reads the screen and the clock and reaches at most one outcome: finished, waiting,
 * confirming a dialog, picking up, or heading for a goal. Every outcome but the last releases the
 * stick, so the animal does not keep walking on an old push. For a goal, approach yields a
 * direction and a strength and steer turns them into a stick position. Times are kept as absolute
 * moments in game time, and button taps are limited through the shared nextTap table.
 */
#include "app/autoplay/Autoplayer.h"

#include <algorithm>

#include "app/autoplay/StickSteering.h"
#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/PlayerHandlerScript.h"
#include "platform/animal/AnimalController.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/nav/NavWorld.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

constexpr int skillCount = 5;
// Seconds between taps of the same control, as a quick thumb manages.
constexpr double dialogPause = 0.5;
constexpr double biteInterval = 0.25;
constexpr double runInterval = 0.5;
constexpr double jumpInterval = 1.0;
constexpr double pickInterval = 0.5;
constexpr double skillInterval = 1.0;
// The cub's growth plays for well under a second; the objective waits for it.
constexpr double growthWatch = 1.0;

constexpr float biteRange = 2.2f;
// Slightly more than the bite range, so skills start while the animal is still closing in.
constexpr float skillRange = 2.5f;
constexpr float contactRange = 1.4f;
constexpr double stalledFight = 1.6;
constexpr double retreatSeconds = 0.5;
// Close to the goal the stick eases off, so the animal turns onto it instead of circling it.
constexpr float easeRadius = 2.5f;
constexpr float slowest = 0.3f;
constexpr float raisedGoal = 0.6f;
constexpr float jumpReach = 2.5f;
constexpr double stuckSeconds = 3.0;
constexpr float progressStep = 0.5f;
constexpr double detourSeconds = 0.7;
constexpr float farEnoughToBeStuck = 2.0f;
// The corner of the planned way the animal heads for is the first at least this far ahead.
constexpr float cornerReached = 0.75f;

bool shown(const Ref<GameObject>& object) { return PlayScreen::isShown(object.get()); }

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void Autoplayer::step() {
    GameplayHandlerScript* game = GameplayHandlerScript::instance();
    Scene* scene = game ? game->gameObject().scene() : nullptr;
    if (!scene) return;
    // A reloaded scene has a new controller, and new buttons to find.
    if (!screen || indexedFor.get() != game) {
        // The list of controls is built once per controller, as it requires a walk through the
        // whole scene.
        screen.emplace(*scene);
        indexedFor = game;
    }
    double now = Time::time();
    if (shown(game->CompleteDialog) || shown(game->FailDialog)) {
        over = true;
        letGo();
        return;
    }
    // This must precede the goal search, so that the animal stands still while a dialog waits.
    if (confirmDialogs(*game, now)) {
        letGo();
        return;
    }
    GameObject* player = game->Player.get();
    PlayerHandlerScript* events = player ? player->getComponent<PlayerHandlerScript>() : nullptr;
    bool cut = events && shown(events->BlackImg);
    if (!player || cut || !shown(game->GameplayButtons)) {
        letGo();
        return;
    }
    // An offered pick-up takes precedence over moving; the animal stays put until the button is
    // gone.
    if (screen->control("PickBtnClicked")) {
        letGo();
        tapEvery("PickBtnClicked", 0, pickInterval, now);
        return;
    }
    bool carrying = events && (shown(events->GhostinJaw) || shown(events->PlantinJaw));
    std::optional<FieldView::Goal> goal = FieldView::choose(*game, player->transform().position(), carrying);
    if (!goal) {
        letGo();
        return;
    }
    play(*game, *player, *goal, now);
}

bool Autoplayer::confirmDialogs(GameplayHandlerScript& game, double now) {
    // The introduction is confirmed once; the objective behind it waits for the growth to play.
    if (!introConfirmed && shown(game.Intro)) {
        if (Button* ok = PlayScreen::buttonIn(game.Intro.get())) {
            ok->click();
            introConfirmed = true;
            introConfirmedAt = now;
        }
        // Still true when no button can be clicked yet, so play waits and the click is tried again
        // next frame.
        return true;
    }
    if (!shown(game.ObjectiveDialog)) return false;
    // With the introduction confirmed at 10.0, the objective is first clicked at 11.0 and then
    // every half second while it stays open. Without an introduction, the far-past initial value
    // makes the wait end at once.
    if (now >= introConfirmedAt + growthWatch && now >= nextTap["objective"]) {
        if (Button* ok = PlayScreen::buttonIn(game.ObjectiveDialog.get())) ok->click();
        nextTap["objective"] = now + dialogPause;
    }
    return true;
}

void Autoplayer::play(GameplayHandlerScript& game, GameObject& player, const FieldView::Goal& goal, double now) {
    keepRunning(player, now);
    Heading heading = approach(game, player, goal, now);
    steer(game, heading.direction, heading.strength);
}

Autoplayer::Heading Autoplayer::approach(GameplayHandlerScript& game, GameObject& player, const FieldView::Goal& goal,
                                         double now) {
    glm::vec3 here = player.transform().position();
    glm::vec3 to = flat(goal.position - here);
    float distance = glm::length(to);
    // Strength follows the direct ground distance, even when the path bends: 5.0 away gives full
    // push, 1.0 gives 0.4, and 0.5 is held at the minimum of 0.3.
    Heading straight{wayTowards(here, goal.position, to), std::clamp(distance / easeRadius, slowest, 1.0f)};
    if (goal.kind == FieldView::Kind::Prey) {
        bite(game, distance, now);
        // Straight away from the prey, ignoring the planned path, at full push.
        if (retreating(*goal.object, distance, now)) return {-to, 1.0f};
        return straight;
    }
    if (goal.position.y - here.y > raisedGoal && distance < jumpReach) tapEvery("Jump", 0, jumpInterval, now);
    // A quarter turn on the ground plane: a goal along (0, 0, 1) gives a sidestep along (1, 0, 0).
    if (detouring(goal, distance, now)) return {glm::vec3(to.z, 0.0f, -to.x), 1.0f};
    return straight;
}

glm::vec3 Autoplayer::wayTowards(const glm::vec3& here, const glm::vec3& goal, const glm::vec3& straight) {
    NavMesh::Path way = NavWorld::findPath(here, goal);
    for (const glm::vec3& corner : way.corners) {
        glm::vec3 ahead = flat(corner - here);
        // Corners the animal has practically reached are skipped; heading for them would give a
        // tiny, erratic direction.
        if (glm::length(ahead) >= cornerReached) return ahead;
    }
    // At the end of the way (or with no mesh), the goal itself: it may stand off the mesh.
    return straight;
}

void Autoplayer::bite(GameplayHandlerScript& game, float distance, double now) {
    if (distance < biteRange) tapEvery("Attack", 0, biteInterval, now);
    if (distance >= skillRange) return;
    for (int n = 1; n <= skillCount; ++n) {
        std::size_t index = static_cast<std::size_t>(n - 1);
        // A shown skillunlocked object means the skill is still covered. An index past the end
        // counts as uncovered, and the tap then decides.
        bool covered = index < game.skillunlocked.size() && shown(game.skillunlocked[index]);
        // One skill per frame at most; if a tap is refused, the next number is tried.
        if (!covered && tapEvery("Skillbtn", n, skillInterval, now)) return;
    }
}

bool Autoplayer::retreating(GameObject& prey, float distance, double now) {
    if (now < retreatUntil) return true;
    const EnemyScript* animal = prey.getComponent<EnemyScript>();
    float health = animal ? animal->health : 0.0f;
    // New prey or lost contact clears the timer, which then starts on the next frame in contact.
    if (foughtPrey.get() != &prey || distance >= contactRange) {
        foughtPrey = &prey;
        contactSince = -1.0;
        return false;
    }
    // Any drop in health restarts the wait. If the last one is at 20.0, the animal backs off at
    // about 21.6 and returns at about 22.1.
    if (contactSince < 0.0 || health < healthAtContact) {
        contactSince = now;
        healthAtContact = health;
        return false;
    }
    if (now - contactSince < stalledFight) return false;
    contactSince = -1.0;
    retreatUntil = now + retreatSeconds;
    return true;
}

bool Autoplayer::detouring(const FieldView::Goal& goal, float distance, double now) {
    if (now < detourUntil) return true;
    // Progress means at least half a metre nearer than the best so far: from a best of 8.0, 7.6
    // does not count and 7.4 does. Small jitters therefore cannot hide that the animal is stuck.
    if (trackedGoal.get() != goal.object.get() || distance < bestDistance - progressStep) {
        trackedGoal = goal.object;
        bestDistance = distance;
        lastProgressAt = now;
        return false;
    }
    if (distance < farEnoughToBeStuck || now - lastProgressAt < stuckSeconds) return false;
    tapEvery("Jump", 0, jumpInterval, now);
    // Restarting the clock gives the sidestep time to help before another can begin.
    lastProgressAt = now;
    detourUntil = now + detourSeconds;
    return true;
}

void Autoplayer::keepRunning(GameObject& player, double now) {
    const AnimalController* animal = player.getComponent<AnimalController>();
    // Tapped only while the Speed3 input is off, and not at all without an AnimalController.
    if (animal && !animal->getInput("Speed3")) tapEvery("Run", 0, runInterval, now);
}

void Autoplayer::steer(GameplayHandlerScript& game, const glm::vec3& direction, float strength) {
    OnScreenJoystick* joystick = OnScreenJoystick::firstActive();
    // If another stick has become the active one, the old one is released first so it does not
    // stay pushed.
    if (stick.get() && stick.get() != joystick) letGo();
    if (!joystick) return;
    GameObject* camera = game.cam.get();
    glm::vec2 value = StickSteering::stickFor(direction, camera ? &camera->transform() : nullptr, strength);
    joystick->drag(value);
    stick = joystick;
}

void Autoplayer::letGo() {
    if (OnScreenJoystick* joystick = stick.get()) joystick->release();
    stick = nullptr;
}

bool Autoplayer::tapEvery(const std::string& method, int argument, double interval, double now) {
    // The argument is part of the key, so "Skillbtn#1" and "Skillbtn#2" wait independently.
    std::string key = method + "#" + std::to_string(argument);
    auto due = nextTap.find(key);
    if (due != nextTap.end() && now < due->second) return false;
    // A refused tap leaves the timer alone and can be retried on the very next frame.
    if (!screen || !screen->tap(method, argument)) return false;
    nextTap[key] = now + interval;
    return true;
}

}  // namespace fen
