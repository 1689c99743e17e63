/*
 * Carries an animal from enabling to removal. onEnable gathers its parts and stats and subscribes
 * the movement step only when none is missing, so that step can use agent, animator and species
 * unchecked. The step takes its decisions in a fixed order, later ones overriding earlier ones
 * within the same frame. Trigger hits lower health, which setLifeFill turns into life; a life of
 * zero stops the movement step and leads to die. Death switches off agent and collider, pays and
 * counts the kill, then schedules EnemyFalse, which deactivates the animal.
 */
#include "game/creatures/EnemyScript.h"

#include <algorithm>
#include <cmath>

#include "game/creatures/AgainActiveScript.h"
#include "game/creatures/AudioManager.h"
#include "game/creatures/PadRumble.h"
#include "game/minimap/MinimapMarker.h"
#include "game/state/FreeMode.h"
#include "game/state/PlayState.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/QuestProgress.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace fen {

namespace {

constexpr float idleDistance = 15.0f;
constexpr float chaseDistance = 10.0f;
constexpr float fightDistance = 2.0f;
constexpr float pointReached = 3.0f;
constexpr float removalDelay = 2.0f;
constexpr float fullHealth = 100.0f;

constexpr float killHealth = 20.0f;
constexpr float killStamina = 5.0f;
constexpr float killExperience = 50.0f;
constexpr int killCash = 50;
constexpr int killDiamonds = 2;

const std::string movingName = "Moving";
const std::string fightingName = "Fighting";
const std::string deadName = "Dead";
const std::string attackName = "Attack";

// Uses the Purse of the given key as a plain counter, raised by one per call.
void countUp(std::string_view key) { Purse(key).earn(1); }

}  // namespace

// Null while there is no PlayState or it has no player; the movement step then asks again on its
// next call.
GameObject* EnemyScript::playerOfGame() {
    PlayState* play = PlayState::find();
    return play ? play->player() : nullptr;
}

// References already set by the scene are kept. The two names must be set before the first
// setBool, which dereferences them.
void EnemyScript::awake() {
    if (!animator) animator = gameObject().getComponent<Animator>();
    if (!agent) agent = gameObject().getComponent<NavAgent>();
    moving.name = &movingName;
    fighting.name = &fightingName;
}

// The order matters: the bar must be found before setLifeFill writes to it, the points gathered
// before HidePoints walks them, and the species looked up before missingParts judges it.
void EnemyScript::onEnable() {
    for (const CallBinding& call : Enable_Event) call.invoke();
    currentLevel = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
    islook = false;
    killed = false;
    resting = false;
    Player = playerOfGame();
    findHealthBar();
    findPoints();
    takeSpecies();

    // The bools are written directly below, past the cache of setBool. Marking both unknown makes
    // the next setBool write through whatever value was remembered from an earlier life.
    moving.known = fighting.known = false;
    if (Animator* anim = animator.get()) {
        anim->SetBool(movingName, false);
        anim->SetBool(deadName, false);
        anim->SetBool(fightingName, false);
    }
    setLifeFill(1.0f);
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(true);
    HidePoints();
    if (NavAgent* nav = agent.get()) nav->setEnabled(true);

    std::string missing = missingParts();
    // Returning before the subscription keeps UpdateMovement from ever running with a null agent,
    // animator or species, or without points.
    if (!missing.empty()) {
        Log::warning("EnemyScript on " + gameObject().path() + " has " + missing + "; the animal stays idle");
        return;
    }
    PlayState::Move.subscribe<&EnemyScript::UpdateMovement>(*this);
}

void EnemyScript::onDisable() { PlayState::Move.unsubscribe<&EnemyScript::UpdateMovement>(*this); }

// A break anywhere in the child chain leaves slot null, which leads on to the search by name.
void EnemyScript::findHealthBar() {
    std::size_t first = AnimalTyp == AnimalType::Ibex ? 1 : 3;
    GameObject* slot = gameObject().child(first);
    slot = slot ? slot->child(0) : nullptr;
    slot = slot ? slot->child(0) : nullptr;
    Image* bar = slot ? slot->getComponent<Image>() : nullptr;
    if (!bar)
        if (GameObject* named = gameObject().findChild("HealthBar")) bar = named->getComponentInChildren<Image>(true);
    HealthBar = bar;
}

void EnemyScript::findPoints() {
    GameObject* holder = gameObject().parent();
    PointsObject = holder ? holder->child(1) : nullptr;
    // Enabling can happen many times for one animal, so the list is emptied first; otherwise each
    // return would add the same points again.
    Points.clear();
    if (GameObject* points = PointsObject.get())
        for (std::size_t i = 0; i < points->childCount(); ++i) Points.emplace_back(points->child(i));
    pickPoint();
}

void EnemyScript::takeSpecies() {
    species = speciesOf(AnimalTyp);
    // Every enabling starts at full health, a species outside the table too.
    health = species ? species->health : fullHealth;
    // A species outside the table leaves the tag, Defense and AttackPower as they were.
    if (!species) return;
    gameObject().tag = std::string(species->tag);
    Defense = species->defense;
    AttackPower = species->attackPower;
}

std::string EnemyScript::missingParts() const {
    std::vector<std::string> gaps;
    if (Points.empty()) gaps.push_back("no patrol points (child 1 of its holder)");
    if (!HealthBar) gaps.push_back("no health bar");
    if (!species)
        gaps.push_back("a species value outside the table (" + std::to_string(static_cast<int>(AnimalTyp)) + ")");
    if (!agent) gaps.push_back("no NavAgent");
    if (!animator) gaps.push_back("no Animator");
    std::string joined;
    // Joins the gaps as a sentence would: three of them read "a, b and c", two read "a and b", and
    // none gives the empty string that onEnable takes as complete.
    for (std::size_t i = 0; i < gaps.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == gaps.size() ? " and " : ", ") + gaps[i];
    return joined;
}

void EnemyScript::UpdateMovement() {
    // The dead animal stays subscribed until EnemyFalse deactivates it, so this check is what
    // holds it still in between.
    if (life <= 0.0f) return;
    GameObject* player = Player.get();
    if (!player) {
        Player = playerOfGame();
        return;
    }
    glm::vec3 own = transform().position();
    glm::vec3 target = player->transform().position();
    glm::vec3 offset = target - own;
    // Comparing squares spares the root for resting animals: at a distance of 20, 400 is at least
    // 15 * 15 = 225 and the step ends here.
    float squared = glm::dot(offset, offset);
    // Before the level's state, and squared: an animal at rest far off changes nothing either way.
    if (squared >= idleDistance * idleDistance && resting) return;
    float d = std::sqrt(squared);
    PlayState* play = PlayState::find();
    if (!play || !play->gameStarted()) return;
    if (d >= idleDistance) {
        setBool(moving, false);
        setBool(fighting, false);
        standStill(own);
        islook = false;
        // Set only after the bools and the agent have been put to rest, so the early return above
        // can skip that work on later frames.
        resting = true;
        return;
    }
    resting = false;
    bool bear = AnimalTyp == AnimalType::Bear;
    // First decision: where to go. A bear chases below 10 and waits from 10 to 15, while the
    // others head for their patrol point even when the player is close; the fight below then
    // overrides that.
    if (health > 0.0f) {
        if (bear && d < chaseDistance) {
            goTo(target);
            setBool(moving, true);
            setBool(fighting, false);
            DisPoint = d;
            headFor(target);
        } else if (bear) {
            standStill(own + glm::vec3(0.0f, 1.0f, 0.0f));
            setBool(moving, false);
        } else {
            glm::vec3 point = pointPosition();
            goTo(point);
            setBool(moving, true);
            // A point out of reach (in a rock, on an island) counts as reached at the nearest reachable one.
            DisPoint = glm::distance(own, agent->wayEnd());
            headFor(point);
        }
        // A new point drawn here already counts in this frame, because the block for distances of
        // 2 and more reads the position again.
        if (DisPoint < pointReached) pickPoint();
    }
    bool rabbit = AnimalTyp == AnimalType::Rabbit;
    // Has to follow the patrol block: at a distance of 1.5 a fox has just been sent to its point
    // and is stopped here again. A rabbit skips this and keeps running.
    if (d < fightDistance && !rabbit) {
        setBool(moving, false);
        setBool(fighting, true);
        islook = true;
        standStill(own);
        if (!species->attackerName.empty()) play->setAttackingAnimal(species->attackerName);
    }
    // Bears are left out, so after a fight their islook stays set until the distance reaches 15,
    // and they go on facing the player while waiting between 10 and 15.
    if (d >= fightDistance && !bear) {
        setBool(fighting, false);
        setBool(moving, true);
        islook = false;
        glm::vec3 point = pointPosition();
        goTo(point);
        headFor(point);
    }
    // Comes last so that facing the player wins over the heading set towards a point.
    if (islook) headFor(target);
}

void EnemyScript::onTriggerEnter(Collider& other) {
    if (killed) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == "SkillCollider") {
        // Emptying health first makes the hit deadly whatever the species' Defense is, and going
        // through damagecall keeps a single way into die.
        health = 0.0f;
        setLifeFill(0.0f);
        damagecall();
    } else if (tag == "Player") {
        PadRumble::biteLanded();
        damagecall();
    }
}

void EnemyScript::damagecall() {
    if (killed) return;
    // Defense is the amount lost per hit. With health 100 and Defense 50, the first hit leaves a
    // fill of 0.5 and a flinch, and the second leaves 0 and calls die.
    health -= Defense;
    setLifeFill(health / fullHealth);
    if (lifeFill() > 0.0f) {
        // A bite that does not kill makes the animal flinch.
        if (Animator* anim = animator.get()) anim->Play("Hurt");
        return;
    }
    die();
}

void EnemyScript::die() {
    // Set before the rewards and counters, so that any further hit returns early in onTriggerEnter
    // or damagecall.
    killed = true;
    if (Animator* anim = animator.get()) {
        anim->SetBool(fightingName, false);
        anim->SetBool(deadName, true);
        anim->SetBool(movingName, false);
    }
    if (NavAgent* nav = agent.get()) nav->setEnabled(false);
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    payRewards();
    countKill();
    if (species && species->deathSound) AudioManager::play(species->deathSound);
    if (PlayState* play = PlayState::find()) play->UpdateKillCount(1);
    if (auto* marker = gameObject().getComponent<MinimapMarker>()) marker->setEnabled(false);
    // The object stays active during the delay, with its Dead bool set. The string must match the
    // name registered in reflect.
    invoke("EnemyFalse", removalDelay);
}

void EnemyScript::payRewards() {
    PlayState* play = PlayState::find();
    // Without a PlayState nothing is paid, yet die still goes on to count the kill.
    if (!play) return;
    play->AddHealth(killHealth);
    play->AddStamina(killStamina);
    play->AddExperience(killExperience);
    play->AddCash(killCash);
    play->AddDiamond(killDiamonds);
}

void EnemyScript::countKill() {
    countUp(keys::HuntedAnimals);
    countUp(keys::AnimalsKilled);
    // The two totals above count every kill; a species without a key of its own ends here and
    // refreshes no quests.
    if (!species || species->killKey.empty()) return;
    countUp(species->killKey);
    // Without a quest board in the scene the kill simply updates none.
    if (species->refreshesQuests)
        if (QuestProgress* board = findObjectOfType<QuestProgress>()) board->UpdateTaskWithKills();
}

void EnemyScript::EnemyFalse() {
    if (currentLevel == freeMode::level)
        if (GameObject* holder = gameObject().parent())
            if (auto* again = holder->getComponent<AgainActiveScript>()) again->setEnabled(true);
    gameObject().setActive(false);
    if (AudioManager* sounds = AudioManager::instance)
        if (AudioSource* angry = sounds->AngrySound.get()) angry->Stop();
}

void EnemyScript::Damage() {
    PlayState* play = PlayState::find();
    // Once the level is not running or the game is complete, a call from the animation clears the
    // Attack bool instead of biting.
    if (!play || !play->gameStarted() || PlayState::isgamecomplete) {
        if (Animator* anim = animator.get()) anim->SetBool(attackName, false);
        return;
    }
    play->DamageCall(AttackPower);
}

void EnemyScript::HidePoints() {
    for (const Ref<GameObject>& point : Points)
        if (GameObject* p = point.get())
            if (auto* mark = p->getComponent<Renderer>()) mark->setEnabled(false);
}

void EnemyScript::setLifeFill(float fill) {
    // NaN needs its own case because std::clamp would pass it through; here it counts as no life.
    // A health below zero gives 0.
    life = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
    if (Image* bar = HealthBar.get()) bar->setFillAmount(life);
}

void EnemyScript::setBool(Bool& flag, bool value) {
    // Skips the animator only when the last value is known and equal.
    if (flag.known && flag.last == value) return;
    animator->SetBool(*flag.name, value);
    flag.last = value;
    flag.known = true;
}

void EnemyScript::headFor(const glm::vec3& target) {
    Transform& t = transform();
    glm::vec3 level = target;
    // Taking the animal's own height keeps it upright: it turns sideways but never tilts towards a
    // higher or lower target.
    level.y = t.position().y;
    t.lookAt(level);
}

void EnemyScript::goTo(const glm::vec3& destination) {
    // standStill leaves the agent stopped, so the stop has to be lifted for a new destination to
    // be followed.
    agent->isStopped = false;
    agent->SetDestination(destination);
}

void EnemyScript::standStill(const glm::vec3& spot) {
    agent->SetDestination(spot);
    agent->isStopped = true;
}

glm::vec3 EnemyScript::pointPosition() {
    // The index may have been set from outside; a bad one picks again.
    if (currentPoint < 0 || currentPoint >= static_cast<int>(Points.size())) pickPoint();
    // With no points, or a point that no longer exists, the animal's own position is returned, so
    // callers always get a usable destination.
    if (Points.empty()) return transform().position();
    GameObject* point = Points[static_cast<std::size_t>(currentPoint)].get();
    return point ? point->transform().position() : transform().position();
}

// The draw may repeat the current point; while the animal is still within 3 of it, the next
// movement step draws again.
void EnemyScript::pickPoint() { currentPoint = Random::range(0, static_cast<int>(Points.size())); }

void EnemyScript::reflect(Reflection<EnemyScript>& r) {
    r.field("AnimalTyp", &EnemyScript::AnimalTyp)
        .field("Player", &EnemyScript::Player)
        .field("HealthBar", &EnemyScript::HealthBar)
        .field("health", &EnemyScript::health)
        .field("Defense", &EnemyScript::Defense)
        .field("AttackPower", &EnemyScript::AttackPower)
        .field("islook", &EnemyScript::islook)
        .field("currentLevel", &EnemyScript::currentLevel)
        .field("PointsObject", &EnemyScript::PointsObject)
        .field("Points", &EnemyScript::Points)
        .field("currentPoint", &EnemyScript::currentPoint)
        .field("DisPoint", &EnemyScript::DisPoint)
        .field("animator", &EnemyScript::animator)
        .field("agent", &EnemyScript::agent)
        .field("Enable_Event", &EnemyScript::Enable_Event)
        .method("UpdateMovement", &EnemyScript::UpdateMovement)
        .method("Damage", &EnemyScript::Damage)
        .method("damagecall", &EnemyScript::damagecall)
        .method("HidePoints", &EnemyScript::HidePoints)
        .method("EnemyFalse", &EnemyScript::EnemyFalse);
}

}  // namespace fen
