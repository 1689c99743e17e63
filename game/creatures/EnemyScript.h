#pragma once
// EnemyScript: a hunted animal (rabbit, fox, deer, ibex, sheep, bear, moose or pig). While the level
// runs, its movement step on the gameplay controller's Move event decides by the player's distance:
// beyond 15 it idles; within 15 prey run from patrol point to random patrol point, a bear chases
// within 10 and waits further out; within 2 every species but the rabbit stops, faces the player
// and fights (its fighting animation calls Damage, one bite a call). The player's jaw ("Player") or
// a skill ("SkillCollider") entering its trigger hits it; at zero health it dies, rewards the player,
// counts the kill and vanishes 2 s later; in the free mode (level 21) its holder brings it back.
//
// Layout: the animal is child 0 of a holder whose child 1 holds the patrol points; the holder has a
// disabled AgainActiveScript. The health bar image is child 3 → 0 → 0 of the animal (child 1 → 0 → 0
// for an ibex), else the image under its child named "HealthBar".
//
// Every enabling starts it afresh: species stats, full health, a random patrol point, and the
// movement step subscribed to Move (disabling unsubscribes it). An animal the scene left without
// patrol points, health bar, navigation agent, animator or a known species logs one line and stays
// idle.

#include <string>
#include <vector>

#include "game/creatures/AnimalType.h"
#include "platform/anim/Animator.h"
#include "platform/core/CallBinding.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/ui/Image.h"

namespace fen {

class EnemyScript : public Component {
    // What the movement step reads of every animal every frame comes first, beside the component's
    // own fields and the player: a far animal at rest then costs one cache line of its own.
    float life = 1.0f;
    // Far from the player and already holding still: the movement step has nothing to change.
    bool resting = false;

public:
    AnimalType AnimalTyp = AnimalType::Rabbit;
    Ref<GameObject> Player;
    // The bar, the animator and the agent sit together: near animals read them every frame.
    Ref<Image> HealthBar;
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    float health = 100.0f;
    float Defense = 50.0f;
    float AttackPower = 5.0f;
    bool islook = false;
    int currentLevel = 1;
    Ref<GameObject> PointsObject;
    std::vector<Ref<GameObject>> Points;
    int currentPoint = 0;
    float DisPoint = 0.0f;
    // Called first on every enabling (scene data).
    std::vector<CallBinding> Enable_Event;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;

    // One frame of movement while the level runs (the gameplay controller's Move event).
    void UpdateMovement();
    // One bite on the player, from the fighting animation.
    void Damage();
    // One hit on the animal.
    void damagecall();
    void HidePoints();
    // Removes the dead animal (scheduled by name); in the free mode its holder brings it back.
    void EnemyFalse();

    static void reflect(Reflection<EnemyScript>& r);

private:
    // An animator bool this step sets, with the value it last set: the movement step runs for every
    // animal every frame, and an unchanged bool then costs no search and no visit to the animator.
    struct Bool {
        const std::string* name;
        bool last = false;
        bool known = false;
    };

    void findHealthBar();
    void findPoints();
    void takeSpecies();
    // Names the parts the scene left out; an animal missing one stays idle.
    std::string missingParts() const;
    void die();
    void payRewards();
    void countKill();

    // The share of life left (0..1), as the health bar shows it; kept here, so that the movement
    // step reads the animal's own state instead of its bar.
    float lifeFill() const { return life; }
    void setLifeFill(float fill);
    void setBool(Bool& flag, bool value);
    void headFor(const glm::vec3& target);
    void goTo(const glm::vec3& destination);
    // Holds the agent at the spot (a stopped agent costs nothing per frame).
    void standStill(const glm::vec3& spot);
    glm::vec3 pointPosition();
    void pickPoint();

    static GameObject* playerOfGame();

    const Species* species = nullptr;
    // Set by the death, so that a second hit in the same step cannot pay the kill again.
    bool killed = false;
    Bool moving;
    Bool fighting;
};

}  // namespace fen
