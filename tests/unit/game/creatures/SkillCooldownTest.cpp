/*
 * Clicks a skill button and follows its cooldown, during which the button cannot be used and its
 * image fills from 0 to 1. The image's fill serves as the measure of time passed, and a stopped
 * time scale must hold it where it is.
 */
#include "game/creatures/EnabledSkillAgainScript.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class SkillCooldownTest : public StoreFixture {
protected:
    EnabledSkillAgainScript* cooldown = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        loadBuilt([this](Scene& s) {
            GameObject& object = s.createRoot("Skill1Btn");
            button = &object.addComponent<Button>();
            image = &object.addComponent<Image>();
            cooldown = &object.addComponent<EnabledSkillAgainScript>();
        });
    }
};

// 0.05 per second of game time: 20 s, i.e. 1280 frames of 1/64 s, give or take the last frame's rounding.
TEST_F(SkillCooldownTest, AButtonIsBackTwentySecondsAfterItsClick) {
    cooldown->DisabledBtn();
    EXPECT_TRUE(cooldown->isstart);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // 640 frames are 10 s, and 10 * 0.05 fills half.
    frames(640);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    // 1279 frames in all, one short of the full 20 s, so the button must still be off.
    frames(639);
    EXPECT_FALSE(button->interactable);
    frames(2);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(cooldown->isstart);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(SkillCooldownTest, APauseHoldsTheCooldown) {
    cooldown->DisabledBtn();
    frames(320);
    Time::setTimeScale(0.0f);
    frames(5000);
    EXPECT_FALSE(button->interactable);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-4f);
    Time::setTimeScale(1.0f);
    // 5 s have passed before the pause, so 15 s or 960 frames remain; two more allow for rounding.
    frames(962);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace fen::test
