/*
 * Checks that a landed bite and a hurt add one rumble each by default, and none once the stored
 * setting is 0.
 */
#include "game/creatures/PadRumble.h"

#include <gtest/gtest.h>

#include "game/state/ProgressKeys.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class PadRumbleTest : public StoreFixture {
protected:
    // The test expects absolute counts, so no input state may carry over from an earlier test.
    void SetUp() override {
        StoreFixture::SetUp();
        Input::reset();
    }
    void TearDown() override {
        StoreFixture::TearDown();
        Input::reset();
    }
};

TEST_F(PadRumbleTest, ABiteAndAHurtShakeThePadUnlessThePlayerTurnedItOff) {
    PadRumble::biteLanded();
    PadRumble::hurt();
    EXPECT_EQ(Gamepad::rumbleCount(), 2);
    Prefs::setInt(keys::Rumble, 0);
    PadRumble::biteLanded();
    PadRumble::hurt();
    // The count is cumulative: still 2 means the last two calls added nothing.
    EXPECT_EQ(Gamepad::rumbleCount(), 2);
}

}  // namespace
}  // namespace fen::test
