/*
 * Checks how a setting steps, reads back and takes effect. Settings are named by key and go
 * through static calls, and a step changes both what is read back and the shared state of the
 * audio, canvas and input classes. The fixture puts that shared state back after a test, since it
 * outlives the test that changed it.
 */
#include "game/state/PlayerSettings.h"

#include <gtest/gtest.h>

#include "game/state/ProgressKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class PlayerSettingsTest : public StoreFixture {
protected:
    // Volumes, UI scale and axis state are static, so a value left behind would leak into
    // whichever test runs next.
    void TearDown() override {
        StoreFixture::TearDown();
        Input::reset();
        Canvas::setUiScale(1.0f);
        AudioSource::setMusicVolume(1.0f);
        AudioSource::setEffectsVolume(1.0f);
    }
};

TEST_F(PlayerSettingsTest, StepsStopAtTheEndsAndSwitchesAndTheFrameCapGoRound) {
    struct Case {
        std::string_view key;
        bool up;
        int times;
        std::string shown;
    };
    // Rows share one store and build on each other: UI scale goes 100, 105, 110, 115 in three
    // steps, the next twenty stop at 150, and twenty down stop at 80. The frame cap is a ring,
    // where 30 down is None and None down is 120.
    for (const Case& c : {Case{keys::MusicVolume, true, 5, "100"}, Case{keys::MusicVolume, false, 20, "0"},
                          Case{keys::FullScreen, true, 1, "On"}, Case{keys::FullScreen, true, 1, "Off"},
                          Case{keys::FrameCap, true, 1, "30"}, Case{keys::FrameCap, false, 1, "None"},
                          Case{keys::FrameCap, false, 1, "120"}, Case{keys::UiScale, true, 3, "115 %"},
                          Case{keys::UiScale, true, 20, "150 %"}, Case{keys::UiScale, false, 20, "80 %"},
                          Case{keys::LookSensitivity, true, 2, "150 %"}}) {
        for (int i = 0; i < c.times; ++i) c.up ? PlayerSettings::raise(c.key) : PlayerSettings::lower(c.key);
        EXPECT_EQ(PlayerSettings::shown(c.key), c.shown) << c.key;
    }
}

TEST_F(PlayerSettingsTest, AStoredValueOffItsStepsReadsAsTheNearestAllowed) {
    Prefs::setInt(keys::EffectsVolume, 57);
    Prefs::setInt(keys::FrameCap, 75);
    Prefs::setInt(keys::UiScale, 400);
    EXPECT_EQ(PlayerSettings::value(keys::EffectsVolume), 60);
    EXPECT_EQ(PlayerSettings::value(keys::FrameCap), 60);
    EXPECT_EQ(PlayerSettings::value(keys::UiScale), 150);
    EXPECT_EQ(PlayerSettings::value("NoSuchSetting"), 0);
}

TEST_F(PlayerSettingsTest, AChangeReachesTheEngineAtOnce) {
    PlayerSettings::lower(keys::MusicVolume);
    PlayerSettings::lower(keys::EffectsVolume);
    PlayerSettings::lower(keys::EffectsVolume);
    PlayerSettings::lower(keys::UiScale);
    PlayerSettings::raise(keys::InvertLook);
    EXPECT_FLOAT_EQ(AudioSource::musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(AudioSource::effectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Canvas::uiScale(), 0.95f);
    // Inversion shows when the axis is read, so 0.5 set comes back as -0.5.
    Input::setAxis("Mouse Y", 0.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -0.5f);
}

}  // namespace
}  // namespace fen::test
