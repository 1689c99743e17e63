/*
 * Turns what the animal touches into level events. Trigger callbacks sort contacts by tag: items
 * are remembered until the pick button is pressed, while finish lines, coins and jump stops act at
 * once. Endings go through cutTo, which blackens the screen and calls the controller a second
 * later, except for the power item and the tutorial's last checkpoint, which reach it by their own
 * paths. The component can also sit on the race level's rival, which is told apart by its object
 * name.
 */
#include "game/gameplay/PlayerHandlerScript.h"

#include "game/creatures/AudioManager.h"
#include "game/creatures/BrenvikInput.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/minimap/MinimapMarker.h"
#include "game/state/ProgressKeys.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace fen {

namespace {

// The black image stays for 2 seconds and the change behind it comes after 1, so the ending or
// model swap falls while the screen is dark. Keep cutSeconds below blackSeconds.
constexpr float blackSeconds = 2.0f;
constexpr float cutSeconds = 1.0f;
constexpr float tutorialEndSeconds = 2.0f;
constexpr int tutorialLevel = 1;
constexpr int familyLevel = 2;
constexpr int raceLevel = 3;
constexpr int coinLevel = 7;
constexpr int mateLevel = 11;
constexpr int familyCoins = 3;
constexpr int levelCoins = 10;
constexpr const char* rivalName = "AI";

// The skill a level's power item unlocks, or 0 on a level without one.
int powerSkill(int level) {
    switch (level) {
        case 8: return 2;
        case 17: return 3;
        case 19: return 4;
        default: return 0;
    }
}

bool carriesGhost(int level) { return level == 12 || level == 16; }

}  // namespace

void PlayerHandlerScript::start() {
    coincount = 0;
    links.show(BlackImg, true, "BlackImg");
    invoke("BlackImgFalse", blackSeconds);
    curentLevel = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
}

void PlayerHandlerScript::onTriggerEnter(Collider& collider) {
    GameObject& other = collider.gameObject();
    const std::string& tag = other.tag;
    // The reference is what the pick button acts on later; leaving the trigger clears it again. A
    // Mate only shows the button and is not remembered.
    if (tag == "Ghost") Ghost = &other;
    if (tag == "power") power = &other;
    if (tag == "Plant") Plant = &other;
    if (tag == "Ghost" || tag == "power" || tag == "Plant" || tag == "Mate") links.show(PickBtn, true, "PickBtn");
    if (tag == "Complete") reachFinishLine(other);
    if (tag == "Coin") collectCoin(other);
    if (tag == "JumpStop") {
        other.setActive(false);
        JumpStopEventCall();
    }
    // Checkpoints go by object name, not tag, so names such as "1" matter only on the tutorial
    // level.
    if (curentLevel == tutorialLevel) passCheckpoint(other);
}

void PlayerHandlerScript::onTriggerExit(Collider& collider) {
    const std::string& tag = collider.gameObject().tag;
    if (tag == "Ghost") Ghost = nullptr;
    if (tag == "Plant") Plant = nullptr;
    if (tag == "power") power = nullptr;
    if (tag == "Ghost" || tag == "Plant" || tag == "power" || tag == "Mate") links.show(PickBtn, false, "PickBtn");
}

void PlayerHandlerScript::reachFinishLine(GameObject& line) {
    // With the line gone, the second racer cannot end the level a second time.
    line.setActive(false);
    if (curentLevel == raceLevel) {
        // The rival's own component runs this when it crosses first, and the level then ends as a
        // failure.
        if (gameObject().name == rivalName)
            FailEventCall();
        else
            CompleteEventCall();
        // Whoever crosses first stops there.
        if (BrenvikInput* input = gameObject().getComponent<BrenvikInput>()) {
            input->alwaysForward = false;
            input->setEnabled(false);
        }
    } else {
        CompleteEventCall();
    }
    // Delivery: the carried model disappears from the jaw and child 3 of the level is shown. This
    // happens at once, while the ending waits for cutSeconds.
    if (carriesGhost(curentLevel)) {
        links.show(GhostinJaw, false, "GhostinJaw");
        if (GameObject* delivered = levelChild(3)) delivered->setActive(true);
    }
}

void PlayerHandlerScript::collectCoin(GameObject& coin) {
    coin.setActive(false);
    ++coincount;
    AudioManager::play(&AudioManager::CoinSound);
    // Every coin past the goal completes again, as the first one did.
    int goal = coinsToComplete(curentLevel);
    // A goal of 0 means coins do not complete this level. On level 7 the 9th coin is only counted
    // and the 10th completes.
    if (goal > 0 && coincount >= goal) CompleteEventCall();
}

// ObjectiveCounter takes its goal from here too, so the figure on screen and the completion stay
// in step.
int PlayerHandlerScript::coinsToComplete(int level) {
    if (level == familyLevel) return familyCoins;
    if (level == coinLevel) return levelCoins;
    return 0;
}

// Checkpoint 1 reveals child 1 of the target group and checkpoint 2 reveals child 2, so the path
// opens piece by piece; 3 and 4 both end the tutorial.
void PlayerHandlerScript::passCheckpoint(GameObject& checkpoint) {
    const std::string& name = checkpoint.name;
    if (name != "1" && name != "2" && name != "3" && name != "4") return;
    checkpoint.setActive(false);
    GameObject* targets = levelChild(1);
    if (name == "1") {
        if (targets) links.showChild(*targets, 1, true, "checkpoint 2 (child 1 of the target group)");
        if (GameplayHandlerScript* g = game()) {
            if (GameObject* ui = links.need(g->TutorialUI, "TutorialUI"))
                links.showChild(*ui, 2, true, "child 2 of TutorialUI");
        }
        setTutorialMessage("Collect checkpoint using jump.");
    } else if (name == "2") {
        if (targets) links.showChild(*targets, 2, true, "checkpoint 3 (child 2 of the target group)");
    } else {
        setTutorialMessage("Tutorial Complete.");
        invoke("TutorialComplete", tutorialEndSeconds);
    }
}

void PlayerHandlerScript::setTutorialMessage(const std::string& message) {
    GameplayHandlerScript* g = game();
    GameObject* ui = g ? links.need(g->TutorialUI, "TutorialUI") : nullptr;
    GameObject* line = ui ? ui->child(4) : nullptr;
    Text* text = line ? line->getComponent<Text>() : nullptr;
    if (text)
        text->text = message;
    else
        links.report("a text on child 4 of TutorialUI");
}

// Reads the stored level again, then runs the picks in turn. pickGhost and pickPlant do nothing
// with no item in reach; on the mate level a press completes without needing an item.
void PlayerHandlerScript::PickBtnClicked() {
    curentLevel = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
    // On the power levels a pick without the power item in reach does nothing at all.
    if (powerSkill(curentLevel) != 0 && !pickPower()) return;
    if (carriesGhost(curentLevel)) pickGhost();
    pickPlant();
    if (curentLevel == mateLevel) CompleteEventCall();
}

// Calls the controller's Final directly, without the black cut. The skill is then stored as 1
// under the key for its number: on level 8 powerSkill gives 2, so the key of skill 2 is set.
bool PlayerHandlerScript::pickPower() {
    GameObject* item = power.get();
    if (!item) return false;
    links.show(PickBtn, false, "PickBtn");
    item->setActive(false);
    if (GameplayHandlerScript* g = game()) g->Final();
    Prefs::setInt(skillLockedKey(powerSkill(curentLevel)), 1);
    return true;
}

void PlayerHandlerScript::pickGhost() {
    GameObject* ghost = Ghost.get();
    if (!ghost) return;
    links.show(PickBtn, false, "PickBtn");
    ghost->setActive(false);
    links.show(GhostinJaw, true, "GhostinJaw");
    // The delivery zone is child 2 of the level, opened only once the ghost is in the jaw;
    // reachFinishLine later undoes the carrying.
    if (GameObject* zone = levelChild(2)) {
        zone->setActive(true);
        links.showChild(*zone, 1, true, "child 1 of the delivery zone");
    }
}

void PlayerHandlerScript::pickPlant() {
    GameObject* plant = Plant.get();
    if (!plant) return;
    // Switched off along with the plant, so the minimap marker does not stay enabled for an item
    // already taken.
    if (MinimapMarker* marker = plant->getComponent<MinimapMarker>()) marker->setEnabled(false);
    links.show(PickBtn, false, "PickBtn");
    plant->setActive(false);
    links.show(PlantinJaw, true, "PlantinJaw");
}

void PlayerHandlerScript::CompleteEventCall() { cutTo("GameComplete"); }

void PlayerHandlerScript::FailEventCall() { cutTo("GameFail"); }

// Counted from the call: black at 0 seconds, the ending at 1, the image off at 2. The play buttons
// go at once rather than with the ending.
void PlayerHandlerScript::cutTo(const char* ending) {
    links.show(BlackImg, true, "BlackImg");
    if (GameplayHandlerScript* g = game()) links.show(g->GameplayButtons, false, "GameplayButtons");
    invoke("BlackImgFalse", blackSeconds);
    invoke(ending, cutSeconds);
}

// Same timing as cutTo, but the step under black is ChildOn and the play buttons stay.
void PlayerHandlerScript::JumpStopEventCall() {
    links.show(BlackImg, true, "BlackImg");
    invoke("ChildOn", cutSeconds);
    invoke("BlackImgFalse", blackSeconds);
}

void PlayerHandlerScript::GameComplete() {
    if (GameplayHandlerScript* g = game()) g->Comp();
}

void PlayerHandlerScript::GameFail() {
    if (GameplayHandlerScript* g = game()) g->GameFail();
}

void PlayerHandlerScript::TutorialComplete() {
    if (GameplayHandlerScript* g = game()) g->Comp();
}

void PlayerHandlerScript::ChildOn() {
    // Climbs to the topmost parent, since the models are its first three children and this
    // component may sit deeper down.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    GameObject* first = root->child(0);
    GameObject* second = root->child(1);
    GameObject* third = root->child(2);
    // All three are checked before any is switched, so an incomplete set leaves the models as they
    // were instead of hiding the animal.
    if (!first || !second || !third) {
        links.report("three models under " + root->path());
        return;
    }
    second->setActive(false);
    first->setActive(false);
    third->setActive(true);
}

void PlayerHandlerScript::BlackImgFalse() { links.show(BlackImg, false, "BlackImg"); }

GameplayHandlerScript* PlayerHandlerScript::game() {
    if (!GameplayHandlerScript::instance()) links.report("a gameplay controller");
    return GameplayHandlerScript::instance();
}

// Gives null, after a report, when the controller, the active level or the child is missing;
// callers only need to test the result.
GameObject* PlayerHandlerScript::levelChild(std::size_t index) {
    GameplayHandlerScript* g = game();
    GameObject* level = g ? links.need(g->activeLevel, "activeLevel") : nullptr;
    if (!level) return nullptr;
    GameObject* child = level->child(index);
    if (!child) links.report("child " + std::to_string(index) + " of " + level->path());
    return child;
}

// The methods listed include every name this class passes to invoke; renaming one means changing
// the string there as well.
void PlayerHandlerScript::reflect(Reflection<PlayerHandlerScript>& r) {
    r.field("PickBtn", &PlayerHandlerScript::PickBtn)
        .field("GhostinJaw", &PlayerHandlerScript::GhostinJaw)
        .field("PlantinJaw", &PlayerHandlerScript::PlantinJaw)
        .field("Ghost", &PlayerHandlerScript::Ghost)
        .field("Plant", &PlayerHandlerScript::Plant)
        .field("power", &PlayerHandlerScript::power)
        .field("BlackImg", &PlayerHandlerScript::BlackImg)
        .field("coincount", &PlayerHandlerScript::coincount)
        .field("curentLevel", &PlayerHandlerScript::curentLevel)
        .method("PickBtnClicked", &PlayerHandlerScript::PickBtnClicked)
        .method("CompleteEventCall", &PlayerHandlerScript::CompleteEventCall)
        .method("FailEventCall", &PlayerHandlerScript::FailEventCall)
        .method("JumpStopEventCall", &PlayerHandlerScript::JumpStopEventCall)
        .method("GameComplete", &PlayerHandlerScript::GameComplete)
        .method("GameFail", &PlayerHandlerScript::GameFail)
        .method("TutorialComplete", &PlayerHandlerScript::TutorialComplete)
        .method("ChildOn", &PlayerHandlerScript::ChildOn)
        .method("BlackImgFalse", &PlayerHandlerScript::BlackImgFalse);
}

}  // namespace fen
