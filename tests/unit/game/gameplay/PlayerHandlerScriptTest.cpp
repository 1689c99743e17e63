/*
 * Drives the player's event handler through trigger contacts, pick-button clicks and simulated
 * time, then reads back which panels are shown, what is stored and which objects are still active.
 * A typical case loads a level, makes tagged objects with thing(), hands them to enter() or
 * leave(), and moves the clock just short of and just past a delay to pin its length. A case that
 * loops over several levels loads the next one before it acts, so the contacts of one round do not
 * count in another. RaceTest puts a second handler in the scene, since there the outcome depends
 * on which of the two reaches the finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/creatures/BrenvikInput.h"
#include "game/minimap/MinimapMarker.h"
#include "game/state/ProgressKeys.h"
#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

class PlayerHandlerScriptTest : public EventsFixture {};

TEST_F(PlayerHandlerScriptTest, PlayOpensBehindTwoSecondsOfBlack) {
    loadLevel(5);
    EXPECT_TRUE(shown(events->BlackImg));
    EXPECT_EQ(events->curentLevel, 5);
    EXPECT_EQ(events->coincount, 0);
    // 1.9 s and then 0.2 s more bracket the two-second delay: the black is still up at 1.9 and
    // gone by 2.1.
    seconds(1.9);
    EXPECT_TRUE(shown(events->BlackImg));
    seconds(0.2);
    EXPECT_FALSE(shown(events->BlackImg));
}

TEST_F(PlayerHandlerScriptTest, ThePickButtonShowsNearEachPickableItemAndGoesOnLeaving) {
    loadLevel(5);
    for (const char* tag : {"Ghost", "power", "Plant", "Mate"}) {
        GameObject& item = thing(tag);
        enter(item);
        EXPECT_TRUE(shown(events->PickBtn)) << tag;
        leave(item);
        EXPECT_FALSE(shown(events->PickBtn)) << tag;
    }
    enter(thing("Rabbits"));
    EXPECT_FALSE(shown(events->PickBtn)) << "other tags offer nothing";
}

TEST_F(PlayerHandlerScriptTest, LeavingAPlantWhileAGhostIsInReachHidesThePickButton) {
    loadLevel(12);
    GameObject& ghost = thing("Ghost");
    GameObject& plant = thing("Plant");
    // The ghost is entered first and never left, so the plant's exit alone hides the button. The
    // button does not wait until reach is empty, while the two references are cleared separately.
    enter(ghost);
    enter(plant);
    leave(plant);
    EXPECT_FALSE(shown(events->PickBtn));
    EXPECT_EQ(events->Ghost.get(), &ghost) << "the ghost stays in reach";
    EXPECT_EQ(events->Plant.get(), nullptr);
}

// completes drives two checks: the cut to black right after the last coin and the dialog about
// five seconds later.
struct CoinCase {
    int level;
    int coins;
    bool completes;
};

TEST_F(PlayerHandlerScriptTest, CoinsCompleteTheFamilyLevelAtThreeAndTheCoinLevelAtTen) {
    // Both thresholds are tried one coin short and exactly on the mark: level 2 at 2 and 3, level
    // 7 at 9 and 10. Level 5 counts ten coins as well but does not complete, so the count means
    // nothing without the level.
    const std::vector<CoinCase> cases{{2, 2, false}, {2, 3, true}, {7, 9, false}, {7, 10, true}, {5, 10, false}};
    for (const CoinCase& c : cases) {
        loadLevel(c.level);
        game->ObjectiveOkBtnClicked();
        // The opening black has to lift first. Until then BlackImg is shown on any level, and the
        // cases that must not complete could not be told from those that cut.
        seconds(2.1);
        for (int i = 0; i < c.coins; ++i) enter(thing("Coin"));
        EXPECT_EQ(events->coincount, c.coins);
        EXPECT_EQ(shown(events->BlackImg), c.completes) << "level " << c.level << ", " << c.coins << " coins";
        EXPECT_EQ(shown(game->GameplayButtons), !c.completes) << "level " << c.level;
        // The wait adds up from 1 s between the cut and Comp, 1 s more to the splash, and up to 3
        // s from the splash to the dialog.
        seconds(5.1);
        EXPECT_EQ(shown(game->CompleteDialog), c.completes) << "level " << c.level << ", " << c.coins << " coins";
    }
}

TEST_F(PlayerHandlerScriptTest, ACoinIsTakenOnceAndTheBlackLiftsTwoSecondsAfterTheCut) {
    loadLevel(2);
    seconds(2.1);
    GameObject& coin = thing("Coin");
    enter(coin);
    EXPECT_FALSE(coin.activeSelf());
    // The first coin is already gone, so two more make the three that complete level 2. The last
    // one starts the cut from which the times below are measured.
    enter(thing("Coin"));
    enter(thing("Coin"));
    seconds(1.9);
    EXPECT_TRUE(shown(events->BlackImg));
    EXPECT_FALSE(shown(game->CompleteSplash)) << "Comp runs 1 s after the cut, the splash 1 s later";
    seconds(0.2);
    EXPECT_FALSE(shown(events->BlackImg));
    EXPECT_TRUE(shown(game->CompleteSplash));
}

class RaceTest : public PlayerHandlerScriptTest {
protected:
    PlayerHandlerScript* rival = nullptr;
    BrenvikInput* rivalInput = nullptr;

    // This override replaces the inherited SetUp, so the base one is called by hand before
    // anything from the fixture is used.
    void SetUp() override {
        PlayerHandlerScriptTest::SetUp();
        loadLevel(3);
        GameObject& ai = scene().createRoot("AI");
        ai.addComponent<Animator>();
        ai.addComponent<AnimalController>();
        rivalInput = &ai.addComponent<BrenvikInput>();
        // Switched on here so that finding it off after the finish shows that the handler stopped
        // the rival.
        rivalInput->alwaysForward = true;
        rival = &ai.addComponent<PlayerHandlerScript>();
        // Both handlers share one black image, so a cut started by either would be seen through
        // events->BlackImg.
        rival->BlackImg = events->BlackImg;
        frames(1);
    }
};

TEST_F(RaceTest, TheRivalFirstAtTheFinishFailsTheLevelAndTakesTheLineAway) {
    GameObject& finish = thing("Complete");
    // The two-argument enter() names the handler that meets the object. The one-argument form, as
    // in the next test, goes to the player's.
    enter(*rival, finish);
    EXPECT_FALSE(finish.activeSelf());
    EXPECT_FALSE(rivalInput->enabled());
    EXPECT_FALSE(rivalInput->alwaysForward);
    seconds(0.9);
    EXPECT_FALSE(shown(game->FailDialog));
    seconds(0.2);
    EXPECT_TRUE(shown(game->FailDialog));
    // Five more seconds outlast the whole completion sequence, so a completion started alongside
    // the failure would have shown its dialog by now.
    seconds(5);
    EXPECT_FALSE(shown(game->CompleteDialog));
}

TEST_F(RaceTest, ThePlayerFirstCompletesIt) {
    enter(thing("Complete"));
    // The same wait is far past the one second after which a failure shows, so either dialog would
    // be up if it had been started.
    seconds(5.1);
    EXPECT_TRUE(shown(game->CompleteDialog));
    EXPECT_FALSE(shown(game->FailDialog));
}

// Pairs a level that holds a power item with the number of the skill it unlocks; that number
// selects the stored key.
struct PowerCase {
    int level;
    int skill;
};

TEST_F(PlayerHandlerScriptTest, APowerItemUnlocksItsLevelsSkillAndGoesStraightToTheSplash) {
    for (const PowerCase& c : std::vector<PowerCase>{{8, 2}, {17, 3}, {19, 4}}) {
        loadLevel(c.level);
        GameObject& item = thing("power");
        enter(item);
        events->PickBtnClicked();
        // In this key 1 means unlocked. The fallback of 0 stands for a value never written, so a
        // pick that stores nothing fails here.
        EXPECT_EQ(Prefs::getInt(skillLockedKey(c.skill), 0), 1) << "level " << c.level;
        EXPECT_FALSE(item.activeSelf());
        EXPECT_FALSE(shown(events->PickBtn));
        EXPECT_TRUE(shown(game->CompleteSplash)) << "level " << c.level;
        // With no cut and no Comp before the splash, the dialog is up by 3.1 s instead of 5.1.
        seconds(3.1);
        EXPECT_TRUE(shown(game->CompleteDialog)) << "level " << c.level;
    }
}

TEST_F(PlayerHandlerScriptTest, OnAPowerLevelAPickWithoutThePowerItemDoesNothingAtAll) {
    loadLevel(8);
    GameObject& plant = thing("Plant");
    // The plant is in reach and the button is offered, yet the pick is refused as a whole. Were
    // the plant handled before the level's own rule, it would vanish and the button would hide, as
    // on level 14.
    enter(plant);
    events->PickBtnClicked();
    EXPECT_TRUE(plant.activeSelf()) << "not even the plant is taken";
    EXPECT_TRUE(shown(events->PickBtn));
    EXPECT_EQ(Prefs::getInt(skillLockedKey(2), 0), 0);
    EXPECT_FALSE(shown(game->CompleteSplash));
}

TEST_F(PlayerHandlerScriptTest, TheGhostGoesIntoTheJawShowsTheZoneAndIsDeliveredAtTheFinish) {
    for (int ghostLevel : {12, 16}) {
        loadLevel(ghostLevel);
        GameObject& ghost = thing("Ghost");
        enter(ghost);
        events->PickBtnClicked();
        EXPECT_FALSE(ghost.activeSelf());
        EXPECT_TRUE(shown(events->GhostinJaw));
        // The level's children are found by position: child 2 is the delivery zone with the beacon
        // as its child 1, and child 3 is the delivered ghost. Reordering them in the level breaks
        // these lookups.
        EXPECT_TRUE(level().child(2)->activeSelf()) << "the delivery zone";
        EXPECT_TRUE(level().child(2)->child(1)->activeSelf()) << "its beacon";
        enter(thing("Complete"));
        EXPECT_FALSE(shown(events->GhostinJaw));
        EXPECT_TRUE(level().child(3)->activeSelf()) << "the delivered ghost";
        seconds(5.1);
        EXPECT_TRUE(shown(game->CompleteDialog)) << "level " << ghostLevel;
    }
}

TEST_F(PlayerHandlerScriptTest, APlantGoesIntoTheJawAndOffTheMinimap) {
    loadLevel(14);
    GameObject& plant = thing("Plant");
    // The marker has to be on the plant before the pick, because that is when it is switched off.
    MinimapMarker& marker = plant.addComponent<MinimapMarker>();
    enter(plant);
    events->PickBtnClicked();
    EXPECT_FALSE(marker.enabled());
    EXPECT_FALSE(plant.activeSelf());
    EXPECT_FALSE(shown(events->PickBtn));
    EXPECT_TRUE(shown(events->PlantinJaw));
    EXPECT_FALSE(shown(game->CompleteSplash)) << "the plant alone completes nothing";
}

TEST_F(PlayerHandlerScriptTest, OnTheMateLevelAnyPickCompletes) {
    loadLevel(11);
    // Nothing has been entered, so no item is in reach; the same click on level 5 is ignored.
    events->PickBtnClicked();
    EXPECT_TRUE(shown(events->BlackImg));
    seconds(5.1);
    EXPECT_TRUE(shown(game->CompleteDialog));
}

TEST_F(PlayerHandlerScriptTest, ElsewhereAPickWithNothingInReachDoesNothing) {
    loadLevel(5);
    // Waiting out the opening black means that any black seen later comes from the pick. The six
    // seconds after it cover the full completion sequence.
    seconds(2.1);
    events->PickBtnClicked();
    seconds(6);
    EXPECT_FALSE(shown(events->BlackImg));
    EXPECT_FALSE(shown(game->CompleteDialog));
}

TEST_F(PlayerHandlerScriptTest, TheTutorialsCheckpointsLeadToItsEnd) {
    loadLevel(1);
    GameObject& targets = *level().child(1);
    GameObject& second = targets.createChild("2");
    GameObject& third = targets.createChild("3");
    // Both later checkpoints start hidden, so finding one active shows that the checkpoint before
    // it switched it on.
    second.setActive(false);
    third.setActive(false);
    Text& message = *game->TutorialUI->child(4)->getComponent<Text>();

    // The tag is the plain Untagged, so the handler has to go by the name given as the second
    // argument.
    GameObject& first = thing("Untagged", "1");
    enter(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_TRUE(game->TutorialUI->child(2)->activeSelf());
    EXPECT_EQ(message.text, "Collect checkpoint using jump.");

    enter(thing("Untagged", "2"));
    EXPECT_TRUE(third.activeSelf());

    enter(thing("Untagged", "3"));
    EXPECT_EQ(message.text, "Tutorial Complete.");
    // Here the splash is due after 2 + 1 = 3 s, which 2.9 and 3.1 bracket; after coins it takes 2
    // s.
    seconds(2.9);
    EXPECT_FALSE(shown(game->CompleteSplash)) << "Comp 2 s after the checkpoint, the splash 1 s later";
    seconds(0.2);
    EXPECT_TRUE(shown(game->CompleteSplash));
}

TEST_F(PlayerHandlerScriptTest, CheckpointNamesMeanNothingOutsideTheTutorial) {
    loadLevel(5);
    GameObject& named = thing("Untagged", "3");
    enter(named);
    // On level 1 an object named 3 ends the tutorial; here it is not even taken.
    EXPECT_TRUE(named.activeSelf());
}

TEST_F(PlayerHandlerScriptTest, AJumpStopSwapsTheRootsModelsBehindTheBlack) {
    loadLevel(5);
    seconds(2.1);
    std::vector<GameObject*> models;
    for (const char* name : {"Model 0", "Model 1", "Model 2"}) models.push_back(&wolf->createChild(name));
    // Models 0 and 1 start shown and model 2 hidden. The swap turns all three round.
    models[2]->setActive(false);
    GameObject& rider = wolf->createChild("Rider");
    // The handler that meets the stop sits on a child, while the models hang on the wolf, so the
    // swap has to reach up to the root to find them.
    PlayerHandlerScript& nested = rider.addComponent<PlayerHandlerScript>();
    frames(1);
    nested.BlackImg = events->BlackImg;

    GameObject& stop = thing("JumpStop");
    enter(nested, stop);
    EXPECT_FALSE(stop.activeSelf());
    EXPECT_TRUE(shown(events->BlackImg));
    // Counted from the contact, the black comes at once, the models swap at 1 s and the black
    // lifts at 2 s, so the change happens out of sight.
    seconds(0.9);
    EXPECT_TRUE(models[0]->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_FALSE(models[1]->activeSelf());
    EXPECT_TRUE(models[2]->activeSelf());
    EXPECT_TRUE(shown(events->BlackImg));
    seconds(1.0);
    EXPECT_FALSE(shown(events->BlackImg));
}

}  // namespace
}  // namespace fen::test
