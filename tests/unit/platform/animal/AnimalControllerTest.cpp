/*
 * Steers an AnimalController through its named inputs and Move(), steps frames of 1/64 s, and
 * checks position, heading, animator flags and the controller's own state. A test calls
 * loadAnimal() before it touches the fixture's animal, body or animator. Inputs take effect as
 * frames run, so most expectations follow a step() or seconds(); the speed selection is the
 * exception and can be read back at once. Ground height and time scale are set through static
 * calls, not on the controller.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "tests/unit/platform/animal/AnimalFixture.h"

namespace fen::test {
namespace {

class AnimalControllerTest : public AnimalFixture {
protected:
    std::vector<bool> speeds() const {
        return {animal->getInput("Speed1"), animal->getInput("Speed2"), animal->getInput("Speed3")};
    }
    // Finds the field by its registered name, so a test can set and read it through reflection
    // instead of the controller's own methods.
    const FieldInfo& field(const char* name) const {
        const FieldInfo* info = ComponentRegistry::find("AnimalController")->findField(name);
        EXPECT_NE(info, nullptr) << name;
        return *info;
    }
};

TEST_F(AnimalControllerTest, SelectingOneSpeedDeselectsTheOthers) {
    loadAnimal();
    EXPECT_EQ(speeds(), (std::vector<bool>{false, true, false})) << "a new controller trots";
    animal->setInput("Speed3", true);
    EXPECT_EQ(speeds(), (std::vector<bool>{false, false, true}));
    animal->setInput("Speed1", true);
    EXPECT_EQ(speeds(), (std::vector<bool>{true, false, false}));
    animal->setInput("Speed1", false);
    EXPECT_EQ(speeds(), (std::vector<bool>{false, false, false})) << "deselecting selects nothing else";
    field("Speed2").set(*animal, Value(true));
    EXPECT_EQ(speeds(), (std::vector<bool>{false, true, false})) << "the reflected inputs select the same way";
    EXPECT_EQ(field("Speed2").get(*animal).asBool(), true);

    field("startSpeed").set(*animal, Value(3));
    EXPECT_EQ(speeds(), (std::vector<bool>{false, false, true}));
    // Only 4 is refused, with an exception, and the check after it shows that the earlier value 3
    // survives.
    EXPECT_THROW(field("startSpeed").set(*animal, Value(4)), FieldError);
    EXPECT_EQ(animal->startSpeed(), 3);
}

TEST_F(AnimalControllerTest, UnknownInputNamesAreReportedOnce) {
    loadAnimal();
    // Empties the log so that the counts below cover just the two bad names. Input names are
    // case-sensitive, which is why "speed1" is unknown; both messages carry the object's path.
    Log::clear();
    EXPECT_FALSE(animal->getInput("Sprint"));
    animal->setInput("speed1", true);
    EXPECT_EQ(Log::count("no input named \"Sprint\""), 1u);
    EXPECT_EQ(Log::count("no input named \"speed1\""), 1u);
    EXPECT_EQ(Log::count("/Wolf"), 2u);
    EXPECT_EQ(speeds(), (std::vector<bool>{false, true, false}));
}

TEST_F(AnimalControllerTest, DirectionMovesForwardAtTheSelectedSpeed) {
    struct Case {
        std::optional<const char*> speed;
        glm::vec3 direction;
        float distance;
        bool run;
    };
    // The length of the direction scales the speed up to 1: half of 8 gives 4, while length 3
    // still gives 4. The case with y = 0.6 has length 1 and covers the full 4 along z, so the
    // vertical part does not shorten the way. With nothing selected the animal moves at 2, and Run
    // follows the selected Speed3 even at half length.
    const std::vector<Case> cases{
        {"Speed1", {0, 0, 1}, 2.0f, false},     {"Speed2", {0, 0, 1}, 4.0f, false},
        {"Speed3", {0, 0, 1}, 8.0f, true},      {"Speed3", {0, 0, 0.5f}, 4.0f, true},
        {"Speed2", {0, 0, 3}, 4.0f, false},     {"Speed2", {0, 0.6f, 0.8f}, 4.0f, false},
        {std::nullopt, {0, 0, 1}, 2.0f, false},
    };
    for (const auto& c : cases) {
        // Loading again for each case puts the animal back at the origin, so the position equals
        // the distance covered.
        loadAnimal();
        if (c.speed)
            animal->setInput(*c.speed, true);
        else
            animal->setInput("Speed2", false);
        animal->Move(c.direction, true);
        seconds(1.0);
        std::string label =
            std::string(c.speed.value_or("no speed")) + " length " + std::to_string(glm::length(c.direction));
        EXPECT_NEAR(position().z, c.distance, 1e-4f) << label;
        EXPECT_NEAR(position().x, 0.0f, 1e-6f) << label;
        EXPECT_EQ(position().y, 0.0f) << label;
        EXPECT_NEAR(body->velocity.z, c.distance, 1e-3f) << label;
        EXPECT_TRUE(animator->GetBool("Moving")) << label;
        EXPECT_EQ(animator->GetBool("Run"), c.run) << label;
    }
}

TEST_F(AnimalControllerTest, DirectionTurnsTheShortWayAtTurnSpeed) {
    loadAnimal();
    animal->setInput("Speed1", true);
    animal->Move({1, 0, 0}, true);
    // The turn rate is 360 degrees per second, so an eighth of a second gives 45.
    seconds(0.125);
    EXPECT_NEAR(yaw(), 45.0f, 1e-3f);
    seconds(0.5);
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f) << "stops at the direction";
    // The animal may already have moved while turning, so the distance is measured from here.
    float x = position().x;
    seconds(1.0);
    EXPECT_NEAR(position().x - x, 2.0f, 1e-3f);

    animal->Move({-1, 0, -1}, true);  // heading 225: 135 degrees to the right, not 225 to the left
    step();
    EXPECT_NEAR(yaw(), 90.0f + 360.0f / 64.0f, 1e-3f);
    EXPECT_EQ(animal->movement(), glm::vec3(-1, 0, -1));
    EXPECT_TRUE(animal->movementIsDirection());
}

TEST_F(AnimalControllerTest, RawStickTurnsWithXAndMovesWithZ) {
    loadAnimal();
    animal->Move({1, 0, 0}, false);
    // A full stick to the right turns at 360 degrees per second: 90 in a quarter of a second.
    seconds(0.25);
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(position(), glm::vec3(0.0f)) << "turning on the spot";
    EXPECT_FALSE(animator->GetBool("Moving"));

    // The heading is 90, so forward is +x and a backward stick leads to -x at the default speed of
    // 4.
    animal->Move({0, 0, -1}, false);
    seconds(1.0);
    EXPECT_NEAR(position().x, -4.0f, 1e-3f) << "backwards at the selected speed";
    EXPECT_TRUE(animator->GetBool("Moving"));

    // Half stick turns left at 180 degrees per second: 90 - 180 = -90, which reads as 270.
    animal->Move({-0.5f, 0, 0.5f}, false);
    seconds(1.0);
    EXPECT_NEAR(yaw(), 270.0f, 1e-3f) << "half stick turns at half speed";
}

TEST_F(AnimalControllerTest, JumpRisesAndLandsWithTheInputCleared) {
    loadAnimal();
    Ground::setHeightField([](float, float) { return 1.5f; });
    step();
    ASSERT_EQ(position().y, 1.5f) << "stands on the ground";
    animal->setInput("Jump", true);
    float peak = 0.0f;
    int airborneFrames = 0;
    // Ends when the controller clears the input on landing; the limit of 128 frames, 2 s, stops
    // the loop if it never does.
    for (int frame = 0; frame < 128 && animal->getInput("Jump"); ++frame) {
        step();
        peak = std::max(peak, position().y);
        if (!animal->isGrounded()) ++airborneFrames;
        // Pauses in mid-air. These three steps are not added to airborneFrames, so the time
        // measured below is running time only.
        if (frame == 5) {
            Time::setTimeScale(0.0f);
            step(3);
            EXPECT_FALSE(animal->isGrounded()) << "a pause holds the jump";
            Time::setTimeScale(1.0f);
        }
    }
    // Take-off at 6 units/s against 20 units/s²: 0.9 high, 0.6 s in the air.
    EXPECT_NEAR(peak, 1.5f + 0.9f, 0.01f);
    EXPECT_NEAR(airborneFrames * dt, 0.6f, 2 * dt);
    EXPECT_FALSE(animal->getInput("Jump"));
    EXPECT_TRUE(animal->isGrounded());
    EXPECT_EQ(position().y, 1.5f);
}

TEST_F(AnimalControllerTest, AttackIsAcceptedOnceAndLastsItsDuration) {
    loadAnimal();
    animal->setInput("Attack1", true);
    step();
    EXPECT_TRUE(animal->isAttacking());
    EXPECT_FALSE(animal->getInput("Attack1")) << "the input falls back when accepted";
    EXPECT_EQ(animal->attackTime(), 0.0f);
    seconds(0.25);
    EXPECT_NEAR(animal->attackTime(), 0.25f, 1e-5f);

    // Asked for during the first attack, the input stays set until that attack is over. The 0.25 s
    // already played are the 16 frames in the sum below.
    animal->setInput("Attack1", true);
    int waited = 0;
    for (; waited < 100 && animal->getInput("Attack1"); ++waited) step();
    // 0.6 s is 38.4 frames: the first attack is over in its 39th frame, and the waiting one starts then.
    EXPECT_EQ(16 + waited, 39);
    EXPECT_TRUE(animal->isAttacking());
    EXPECT_EQ(animal->attackTime(), 0.0f);
    // After 38 frames 0.594 s have passed, short of 0.6; the next frame brings 0.609 and ends the
    // attack.
    step(38);
    EXPECT_TRUE(animal->isAttacking());
    step();
    EXPECT_FALSE(animal->isAttacking());
    EXPECT_NEAR(animal->attackTime(), 39 * dt, 1e-5f) << "the clock runs on after the attack";
}

TEST_F(AnimalControllerTest, DeathStopsEverything) {
    loadAnimal();
    animal->Move({0, 0, 1}, true);
    seconds(0.5);
    // Taken before the death input, so the frame in which the animal dies must not move it either.
    glm::vec3 where = position();
    animal->setInput("Death", true);
    step();
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_FALSE(animator->GetBool("Moving"));
    animal->setInput("Death", false);
    animal->setInput("Jump", true);
    animal->setInput("Attack1", true);
    // Raw stick input that would both turn and move a living animal, so position and heading are
    // each put to the test.
    animal->Move({1, 0, 1}, false);
    seconds(1.0);
    EXPECT_EQ(position(), where);
    EXPECT_NEAR(yaw(), 0.0f, 1e-4f);
    EXPECT_TRUE(animal->isDead()) << "there is no coming back";
    EXPECT_TRUE(animal->isGrounded());
    EXPECT_FALSE(animal->isAttacking());
    EXPECT_TRUE(animator->GetBool("Dead"));
}

TEST_F(AnimalControllerTest, WalkingFollowsTheGround) {
    loadAnimal();
    // On this slope z = 2 means height 1. The speed of 2 counts over the level distance, not along
    // the slope.
    Ground::setHeightField([](float, float z) { return 0.5f * z; });
    animal->setInput("Speed1", true);
    animal->Move({0, 0, 1}, true);
    seconds(1.0);
    EXPECT_NEAR(position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(position().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace fen::test
