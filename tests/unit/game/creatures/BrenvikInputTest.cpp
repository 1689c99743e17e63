/*
 * Runs the player's input component against a controller and an animator for exact stretches of
 * simulated time. Button methods such as attack, jump, run and the skills are called directly, and
 * the tests then step frames to see locks, poses and effects expire. Other tests set axes or keys
 * and let the frame update carry them to the controller as movement or named inputs. The play
 * state decides how much of that passes through: without one nothing does, and before play starts
 * the forward axis is held back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>

#include "tests/unit/game/creatures/PlayerFixture.h"

namespace fen::test {
namespace {

using BrenvikInputTest = PlayerFixture;

// Each component may differ by up to 1e-5, so a large error on one axis is not hidden by the
// others.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

TEST_F(BrenvikInputTest, OneAttackPerLockOfOnePointThreeSeconds) {
    loadPlayer();
    input->Attack();
    EXPECT_TRUE(controller->getInput("Attack1"));
    EXPECT_TRUE(input->isAtt);
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_EQ(attackSounds(), 1);

    seconds(0.5);
    EXPECT_FALSE(animator->GetBool("Attack")) << "the pose falls back after 0.5 s";
    seconds(0.5);
    // The lock started at 0 s and lasts 1.3 s, so this press at 1.0 s must neither sound nor raise
    // the pose again.
    input->Attack();
    EXPECT_EQ(attackSounds(), 1) << "a press 1 s after the first is ignored";
    EXPECT_FALSE(animator->GetBool("Attack"));
    seconds(0.3);
    EXPECT_FALSE(input->isAtt);
    seconds(0.1);
    input->Attack();
    EXPECT_EQ(attackSounds(), 2) << "a press 1.4 s after the first attacks again";
    EXPECT_TRUE(controller->getInput("Attack1"));
}

TEST_F(BrenvikInputTest, EveryJumpJumpsButOnlyTheFirstWithinTheLockSounds) {
    loadPlayer();
    input->Jump();
    EXPECT_FALSE(player->getComponent<Rigidbody>()->useGravity);
    EXPECT_TRUE(controller->getInput("Jump"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    seconds(0.5);
    // Cleared by hand so that the check below proves the second press sets it, not that the first
    // one's value survived.
    controller->setInput("Jump", false);
    input->Jump();
    EXPECT_TRUE(controller->getInput("Jump"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_EQ(jumpSounds(), 1);

    seconds(0.5);
    EXPECT_FALSE(animator->GetBool("Jump")) << "cleared 1.0 s after the first press";
    // Raised by hand because the first press's timer has just lowered it; only a second timer, due
    // at 1.5 s, can lower it again.
    animator->SetBool("Jump", true);
    seconds(0.5);
    EXPECT_FALSE(animator->GetBool("Jump")) << "and again 1.0 s after the second";
    // This reaches 1.8 s, which is 1.3 s after the second press.
    seconds(0.3);
    EXPECT_FALSE(input->isjum);
    input->Jump();
    EXPECT_EQ(jumpSounds(), 2);
}

TEST_F(BrenvikInputTest, TheFirstRunPressSelectsWalkTheSecondRun) {
    loadPlayer();
    // Starts true so that the first press visibly clears it; the flag is true for running and
    // false for walking.
    OnScreenJoystick::DoubleDis = true;
    EXPECT_EQ(input->RunBtnVal, 1);
    input->Run();
    EXPECT_TRUE(controller->getInput("Speed1"));
    EXPECT_FALSE(controller->getInput("Speed3"));
    EXPECT_EQ(input->RunBtnVal, 0);
    EXPECT_FALSE(OnScreenJoystick::DoubleDis);
    input->Run();
    EXPECT_FALSE(controller->getInput("Speed1"));
    EXPECT_TRUE(controller->getInput("Speed3"));
    EXPECT_EQ(input->RunBtnVal, 1);
    EXPECT_TRUE(OnScreenJoystick::DoubleDis);
}

// Each skill: control away at once, the effects at 0.7 s, the pose back at 0.8 s (skill 2) or 1.0 s,
// control and effects back at 2.7 s. Checks fall a frame before and after each moment.
TEST_F(BrenvikInputTest, ASkillTakesControlAwayForTwoPointSevenSeconds) {
    for (int skill = 1; skill <= 5; ++skill) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        loadPlayer();
        int elapsed = 0;
        // Advances to an absolute time since the click by running only the frames not yet run, so
        // rounding does not add up over several calls.
        auto runTo = [&](double t) {
            int target = static_cast<int>(std::ceil(t / dt - 1e-9));
            // Rounds up to the first frame at or past t. The small subtraction keeps a time that
            // falls exactly on a frame from being pushed to the next one by division error.
            frames(target - elapsed);
            elapsed = target;
        };
        const double pose = skill == 2 ? 0.8 : 1.0;
        // Skills 1 to 5 own children 2 to 6, while child 7 is the effect they share.
        GameObject* effect = player->child(static_cast<std::size_t>(skill) + 1);
        GameObject* shared = player->child(7);
        // Gives the controller a movement first, so that the zero after the click shows the skill
        // stopped the animal.
        controller->Move(glm::vec3(1.0f, 0.0f, 0.0f), false);

        input->SkillBtnClicked(skill);
        EXPECT_EQ(input->skNo, skill);
        EXPECT_FALSE(input->enabled());
        EXPECT_TRUE(controller->getInput("Attack1"));
        EXPECT_TRUE(animator->GetBool("Attack1"));
        // With the input component disabled nothing would overwrite the old movement, so it has to
        // be zeroed at the click or the animal would go on walking.
        EXPECT_TRUE(near(controller->movement(), glm::vec3(0.0f)));
        EXPECT_TRUE(controller->movementIsDirection());

        runTo(0.7 - dt);
        EXPECT_FALSE(shared->activeSelf());
        EXPECT_FALSE(effect->activeSelf());
        runTo(0.7);
        EXPECT_TRUE(shared->activeSelf());
        EXPECT_TRUE(effect->activeSelf());
        runTo(pose - dt);
        EXPECT_TRUE(animator->GetBool("Attack1"));
        runTo(pose);
        EXPECT_FALSE(animator->GetBool("Attack1"));
        runTo(2.7 - dt);
        EXPECT_FALSE(input->enabled());
        EXPECT_TRUE(shared->activeSelf());
        EXPECT_TRUE(effect->activeSelf());
        runTo(2.7 + dt);
        EXPECT_TRUE(input->enabled());
        EXPECT_FALSE(shared->activeSelf());
        EXPECT_FALSE(effect->activeSelf());
        // The effects of the other four skills must have stayed off.
        for (std::size_t other = 2; other <= 6; ++other) {
            if (other != effect->siblingIndex()) {
                EXPECT_FALSE(player->child(other)->activeSelf());
            }
        }
    }
}

TEST_F(BrenvikInputTest, ANumberThatIsNoSkillChangesNothing) {
    loadPlayer();
    // Both neighbours of the range 1 to 5 are tried. By the numbering above, 6 would select child
    // 7, the shared effect, if it were let through.
    for (int number : {0, 6, -1}) {
        input->SkillBtnClicked(number);
        EXPECT_TRUE(input->enabled()) << number;
        EXPECT_EQ(input->skNo, 0) << number;
    }
    seconds(3.0);
    EXPECT_FALSE(player->child(7)->activeSelf());
}

TEST_F(BrenvikInputTest, DeathSetsTheControllersDeathInput) {
    loadPlayer();
    input->Death();
    EXPECT_TRUE(controller->getInput("Death"));
}

TEST_F(BrenvikInputTest, BeforePlayTheStickTurnsButTheForwardInputStays) {
    loadPlayer();
    Input::setAxis("Horizontal", 1.0f);
    Input::setAxis("Vertical", 1.0f);
    frames(2);
    EXPECT_EQ(input->h, 1.0f);
    // The sideways axis is read before play starts, but the forward value stays at its initial 0
    // although the axis is at 1.
    EXPECT_EQ(input->v, 0.0f);
    EXPECT_TRUE(near(controller->movement(), glm::vec3(1.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(controller->movementIsDirection());

    game.isGameStart = true;
    Input::setAxis("Vertical", -0.5f);
    frames(1);
    EXPECT_EQ(input->v, -0.5f);
    game.isGameStart = false;
    Input::setAxis("Vertical", 1.0f);
    frames(1);
    EXPECT_EQ(input->v, -0.5f) << "the last value is kept once play ends";
}

TEST_F(BrenvikInputTest, TheRivalAndTheCubsRunForwardWithoutTheStick) {
    struct Case {
        const char* parent;
        const char* name;
    };
    for (const Case& c : {Case{"Racers", "AI"}, Case{"Family Cub", "Cub 1"}}) {
        SCOPED_TRACE(c.name);
        loadPlayer(c.parent, c.name);
        input->alwaysForward = true;
        game.isGameStart = true;
        // Both axes are pushed the opposite way, so any stick value that leaked through would
        // change the result.
        Input::setAxis("Horizontal", -1.0f);
        Input::setAxis("Vertical", -1.0f);
        frames(2);
        EXPECT_EQ(input->h, 0.0f);
        EXPECT_EQ(input->v, 1.0f);
        EXPECT_TRUE(near(controller->movement(), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

TEST_F(BrenvikInputTest, WithoutAGameplayControllerNothingReachesTheAnimal) {
    loadPlayer();
    PlayState::current = nullptr;
    // A distinctive movement is set beforehand; a component that still wrote would replace it with
    // the stick's (1, 0, 0) or with zero.
    controller->Move(glm::vec3(0.25f, 0.0f, 0.5f), false);
    Input::setAxis("Horizontal", 1.0f);
    frames(2);
    EXPECT_TRUE(near(controller->movement(), glm::vec3(0.25f, 0.0f, 0.5f)));
}

TEST_F(BrenvikInputTest, CameraRelativeMovementFollowsTheWholeCameraDirection) {
    loadPlayer();
    EXPECT_EQ(input->m_Cam.get(), camera);
    input->cameraBaseInput = true;
    game.isGameStart = true;
    // Turned right and tilted: the forward direction keeps its vertical part.
    camera->transform().setEulerAngles(glm::vec3(30.0f, 90.0f, 0.0f));
    // A pitch of 30 degrees leaves a vertical part of size 0.5 in the forward direction.
    // Flattening it to the ground would fail the checks below.
    const glm::vec3 forward = glm::normalize(camera->transform().forward());
    const glm::vec3 right = camera->transform().right();
    Input::setAxis("Horizontal", 0.5f);
    Input::setAxis("Vertical", 1.0f);
    frames(1);
    EXPECT_TRUE(near(input->m_CamForward, forward));
    EXPECT_GT(std::abs(input->m_CamForward.y), 0.1f);
    // The sum is not normalised: full forward plus half of right is longer than 1.
    EXPECT_TRUE(near(input->m_Move, forward + 0.5f * right));
    EXPECT_TRUE(near(controller->movement(), input->m_Move));
    EXPECT_TRUE(controller->movementIsDirection());

    // Without a camera the axes map straight to world x and z.
    input->m_Cam = nullptr;
    frames(1);
    EXPECT_TRUE(near(input->m_Move, glm::vec3(0.5f, 0.0f, 1.0f)));
}

TEST_F(BrenvikInputTest, InTheMainMenuTheCameraIsNotTaken) {
    loadPlayer("Players", "Wolf", 0);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_FALSE(input->m_Cam);
}

TEST_F(BrenvikInputTest, RowsAreFoundByNameTheFirstOneCounting) {
    loadPlayer();
    InputRow& jump = addRow("Jump", "J");
    InputRow& attack = addRow("Attack1", "F");
    InputRow& attackAgain = addRow("ATTACK1", "G");
    // Two rows now share a name apart from case, and only the later one is active.
    attack.active = false;

    EXPECT_TRUE(input->isActive("jump"));
    EXPECT_FALSE(input->isActive("Attack1")) << "the first row of that name decides";
    EXPECT_FALSE(input->isActive("Dodge"));

    // Lookups for reading ignore case, but this one does not: "attack1" equals neither "Attack1"
    // nor "ATTACK1", so no row changes.
    input->EnableInput("attack1", true);
    EXPECT_FALSE(attack.active) << "enabling needs the exact name";
    EXPECT_TRUE(attackAgain.active);
    input->EnableInput("Jump", false);
    EXPECT_FALSE(jump.active);
    input->EnableInput("Dodge", true);

    Input::pressKey("G");
    frames(1);
    // Reading skips the inactive F row and reaches the G row, whereas isActive above stopped at
    // the first match.
    EXPECT_TRUE(input->GetInput("attack1")) << "the first active row answers";
    EXPECT_FALSE(input->GetInput("Dodge"));
    Input::pressKey("J");
    frames(1);
    EXPECT_FALSE(input->GetInput("Jump")) << "an inactive row reads false";
}

TEST_F(BrenvikInputTest, ActiveRowsFeedTheControllerEachFrame) {
    loadPlayer();
    game.isGameStart = true;
    addRow("Attack2", "K");
    addRow("Dodge", "L", InputEdge::Down);
    addRow("Damaged", "M").active = false;
    // Set to true in advance, since a false input could not tell an untouched value from one
    // written by the released M row.
    controller->setInput("Damaged", true);

    Input::pressKey("K");
    Input::pressKey("L");
    frames(1);
    EXPECT_TRUE(controller->getInput("Attack2"));
    EXPECT_TRUE(controller->getInput("Dodge"));
    EXPECT_TRUE(controller->getInput("Damaged")) << "an inactive row leaves its input alone";
    // Both keys are still held, which separates a held row from one that fires on the press alone.
    frames(1);
    EXPECT_TRUE(controller->getInput("Attack2"));
    EXPECT_FALSE(controller->getInput("Dodge")) << "a pressed-this-frame row is true for one frame";
    Input::releaseKey("K");
    frames(1);
    EXPECT_FALSE(controller->getInput("Attack2"));
}

// Walk and run rows only ever select their speed when their state differs from it; the trot row
// follows its button.
TEST_F(BrenvikInputTest, SpeedRowsSelectTheirSpeed) {
    loadPlayer();
    game.isGameStart = true;
    addRow("Speed1", "1");
    addRow("Speed2", "2");
    addRow("Speed3", "3");
    ASSERT_TRUE(controller->getInput("Speed2")) << "a new controller trots";
    frames(1);
    // Trot mirrors its key, so with no key down in the first frame the default speed is dropped.
    EXPECT_FALSE(controller->getInput("Speed2")) << "a released trot row deselects trot";
    Input::pressKey("1");
    frames(1);
    EXPECT_TRUE(controller->getInput("Speed1"));
    Input::releaseKey("1");
    frames(1);
    EXPECT_TRUE(controller->getInput("Speed1")) << "releasing the walk row keeps walking";
    Input::pressKey("3");
    frames(2);
    EXPECT_TRUE(controller->getInput("Speed3"));
    EXPECT_FALSE(controller->getInput("Speed1"));
    Input::releaseKey("3");
    // Speeds exclude each other: choosing trot also clears run, which the release of its key alone
    // would not do.
    Input::pressKey("2");
    frames(1);
    EXPECT_TRUE(controller->getInput("Speed2"));
    EXPECT_FALSE(controller->getInput("Speed3"));
}

}  // namespace
}  // namespace fen::test
