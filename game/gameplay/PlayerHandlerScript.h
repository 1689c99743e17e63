#pragma once
// PlayerHandlerScript: turns what the player's animal touches into level events. It offers the pick
// button near ghosts, plants, power items and the mate, carries picked items in the jaw, counts
// coins, reacts to finish lines and to the tutorial's checkpoints "1" to "4", and ends the level
// through the gameplay controller behind a short black screen. The rival "AI" of the race level
// carries it too: the finish line fails the level when the rival reaches it first.
//
// Timing: every cut is operations scheduled by name in scaled time — the black screen lifts 2 s
// after it falls, the controller's completion or failure runs 1 s after it (the tutorial's end 2 s
// after the last checkpoint). The level number is read when the component starts and on each pick.

#include <cstddef>
#include <string>

#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class GameplayHandlerScript;

class PlayerHandlerScript : public Component {
public:
    Ref<GameObject> PickBtn;
    Ref<GameObject> GhostinJaw;
    Ref<GameObject> PlantinJaw;
    // The item in reach, from entering its trigger until leaving it (a pick hides it, keeps it).
    Ref<GameObject> Ghost;
    Ref<GameObject> Plant;
    Ref<GameObject> power;
    Ref<GameObject> BlackImg;
    int coincount = 0;
    int curentLevel = 1;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void PickBtnClicked();
    void CompleteEventCall();
    void FailEventCall();
    void JumpStopEventCall();
    void GameComplete();
    void GameFail();
    void TutorialComplete();
    // Behind the black screen: the root's models 0 and 1 give way to model 2.
    void ChildOn();
    void BlackImgFalse();

    // The coins that complete the level, or 0 on a level that coins do not complete.
    static int coinsToComplete(int level);

    static void reflect(Reflection<PlayerHandlerScript>& r);

private:
    void reachFinishLine(GameObject& line);
    void collectCoin(GameObject& coin);
    void passCheckpoint(GameObject& checkpoint);
    // Picks of the power item, ghost and plant; the power pick is false when none is in reach.
    bool pickPower();
    void pickGhost();
    void pickPlant();
    // The cut shared by completion and failure: black at once, the play buttons gone, `ending`
    // (an operation of this component) after 1 s.
    void cutTo(const char* ending);
    void setTutorialMessage(const std::string& message);
    // The gameplay controller, or nullptr after reporting that the scene has none.
    GameplayHandlerScript* game();
    // Child `index` of the active level, or nullptr after reporting it.
    GameObject* levelChild(std::size_t index);

    SceneLinks links{"PlayerHandlerScript"};
};

}  // namespace fen
