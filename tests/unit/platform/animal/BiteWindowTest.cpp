#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/unit/platform/animal/AnimalFixture.h"

namespace fen::test {
namespace {

class BiteWindowTest : public AnimalFixture {
protected:
    GameObject* jaw = nullptr;

    void SetUp() override {
        AnimalFixture::SetUp();
        loadAnimal();
        jaw = &animal->gameObject().createChild("Jaw");
        jaw->setActive(false);
        animal->biteTrigger = jaw;
    }

    // The frames, counted from the one that accepts the attack, in which the jaw is open.
    std::vector<int> openFrames(int frameCount) {
        std::vector<int> open;
        for (int frame = 0; frame < frameCount; ++frame) {
            step();
            if (jaw->activeSelf()) open.push_back(frame);
        }
        return open;
    }
};

// At 1/64 s a frame the attack clock reads 0.15 s in frame 10 and 0.45 s in frame 29.
TEST_F(BiteWindowTest, TheJawIsOpenOnlyFrom015To045SecondsIntoAnAttack) {
    animal->setInput("Attack1", true);
    std::vector<int> open = openFrames(64);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front(), 10);
    EXPECT_EQ(open.back(), 28);
    EXPECT_EQ(open.size(), 19u) << "one unbroken window";
}

TEST_F(BiteWindowTest, WithoutAnAttackOrOnceDeadTheJawStaysShut) {
    animal->Move({0.0f, 0.0f, 1.0f}, true);
    EXPECT_TRUE(openFrames(64).empty()) << "walking about never bites";

    animal->setInput("Attack1", true);
    step(12);
    ASSERT_TRUE(jaw->activeSelf());
    animal->setInput("Death", true);
    step();
    EXPECT_FALSE(jaw->activeSelf()) << "a dead animal's jaw closes";
}

TEST_F(BiteWindowTest, AnAnimalWithoutAJawAttacksAsBefore) {
    animal->biteTrigger = nullptr;
    animal->setInput("Attack1", true);
    step();
    EXPECT_TRUE(animal->isAttacking());
}

}  // namespace
}  // namespace fen::test
