/*
 * Checks the gameplay controller against small scenes with few levels and almost no play screen.
 * Play starts when the objective is confirmed and stops on failure, and the Move event shows which
 * state holds. The other tests cover the order of the random rewards, the correction of a stored
 * level before other components read it, and what happens when the scene or a level lacks valid
 * settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/state/ProgressKeys.h"
#include "platform/runtime/Random.h"
#include "tests/unit/game/gameplay/GameplayFixture.h"

namespace fen::test {
namespace {

// Counts the Move events it gets while it is subscribed.
class MoveCounter : public Object {
public:
    // The subscription lasts as long as the object, so a local counter is unsubscribed before the
    // fixture tears the scene down.
    MoveCounter() { GameplayHandlerScript::Move.subscribe<&MoveCounter::Step>(*this); }
    ~MoveCounter() override { GameplayHandlerScript::Move.unsubscribe<&MoveCounter::Step>(*this); }
    std::string displayName() const override { return "counter"; }
    void Step() { ++steps; }
    int steps = 0;
};

// Reads the stored level when it wakes, as the scene's other components do.
class LevelReader : public Component {
public:
    void awake() override { seen = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel); }
    int seen = 0;
};

class GameplayHandlerScriptTest : public GameplayFixture {};

TEST_F(GameplayHandlerScriptTest, MoveIsRaisedOncePerFrameOnlyWhilePlayRuns) {
    loadLevels(1, 2);
    MoveCounter counter;
    frames(3);
    EXPECT_EQ(counter.steps, 0);

    // Loading alone does not start play; confirming the objective does.
    game->ObjectiveOkBtnClicked();
    frames(3);
    EXPECT_EQ(counter.steps, 3);

    game->GameFail();
    frames(3);
    EXPECT_EQ(counter.steps, 3);
}

TEST_F(GameplayHandlerScriptTest, CompletionRewardsAreDrawnStaminaThenCoinsThenKills) {
    loadLevels(1, 4);
    game->currentKillCount = 4;
    // The same seed is used twice: first to draw the expected values in the expected order, then
    // to let GameComplete draw them itself. A different order, or another draw in between, would
    // give other numbers.
    Random::seed(11);
    int stamina = Random::range(100, 200);
    int coins = Random::range(100, 200);
    int kills = Random::range(30, 60);
    // Stamina and coins share one range, so with equal values a swapped order would go unnoticed.
    ASSERT_NE(stamina, coins);

    Random::seed(11);
    game->GameComplete();
    EXPECT_EQ(game->staminareward, stamina);
    EXPECT_EQ(game->coinsreward, coins);
    // One value is drawn per completion and multiplied by the 4 kills, not drawn anew for each
    // kill.
    EXPECT_EQ(game->Killsreward, kills * 4);
    EXPECT_EQ(game->totalreward, stamina + coins + kills * 4);
    // The store is fresh, so the cash equals this reward alone.
    EXPECT_EQ(Prefs::getInt(keys::Cash), game->totalreward);
}

TEST_F(GameplayHandlerScriptTest, AStoredLevelWithoutALevelObjectIsSettledBeforeOtherComponentsWake) {
    struct Case {
        int stored;
        int played;
    };
    // With three levels, 22 comes down to 3, while 0 and -7 go up to 1. The 2 is valid and must
    // stay.
    for (Case c : {Case{22, 3}, Case{0, 1}, Case{-7, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.stored);
        Prefs::setInt(keys::CurrentLevel, c.stored);
        LevelReader* reader = nullptr;
        loadLevels(3, 1, [&](Scene& s) { reader = &s.createRoot("Reader").addComponent<LevelReader>(); });
        // The reader takes its value while waking, so this fails if the controller corrects the
        // store later than that, even if the final value is right.
        EXPECT_EQ(reader->seen, c.played);
        EXPECT_EQ(game->currentLevel, c.played);
        EXPECT_EQ(Prefs::getInt(keys::CurrentLevel), c.played);
    }
}

TEST_F(GameplayHandlerScriptTest, ASceneWithoutItsDisplaysPlaysOnAndNamesEachGapOnce) {
    loadLevels(1, 1);
    game->ObjectiveOkBtnClicked();
    game->DamageCall(5.0f);
    game->DamageCall(5.0f);
    frames(2);

    // Two hits of 5 take the health from 100 to 90 although there is no text to show it.
    EXPECT_FLOAT_EQ(game->currenthealth, 90.0f);
    EXPECT_TRUE(game->isGameStart);
    EXPECT_EQ(Services::analytics().progressionCount(ProgressionStatus::Start, "Start Level 1"), 1);
    // Two hits and two frames run into the same gaps, but each is reported a single time.
    EXPECT_EQ(Log::count("GameplayHandlerScript: the scene does not set HealthText"), 1u);
    EXPECT_EQ(Log::count("GameplayHandlerScript: the scene does not set StaminaText"), 1u);
    EXPECT_EQ(Log::count("GameplayHandlerScript: the scene does not set DamageEffect"), 1u);
}

TEST_F(GameplayHandlerScriptTest, APlayerTypeOutsideCubAndWolfKeepsTheScenesPlayer) {
    GameObject* scenePlayer = nullptr;
    loadLevels(1, 1, [&](Scene& s) {
        scenePlayer = &s.createRoot("Stand-in");
        game->Cub = &s.createRoot("Cub");
        game->Player = scenePlayer;
        // Replaces the Wolf type set by loadLevels. This runs while the scene is still being
        // built, before the controller chooses a player.
        s.findByPath("/Levels/Level 1")->getComponent<LevelHandler>()->playerType = static_cast<PlayerType>(7);
    });
    EXPECT_EQ(game->Player.get(), scenePlayer);
    // Neither animal is switched off, since the type selects neither of them.
    EXPECT_TRUE(game->Wolf->activeSelf());
    EXPECT_TRUE(game->Cub->activeSelf());
    EXPECT_EQ(Log::count("player type 7 is neither Cub nor Wolf"), 1u);
}

}  // namespace
}  // namespace fen::test
