/*
 * Drives the storm and night managers of one weather object and watches what they change: the
 * skybox, the sun's colour, the rain object and two audio sources. A change of sky takes effect
 * within the call, while the storm goes on afterwards as a timed cycle of flashes that advances
 * with the frames. Both managers share one sun, so its colour tells which of them wrote last. Most
 * timing checks use ranges, because the lengths of flashes and pauses vary.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/environment/NightSkyManager.h"
#include "game/environment/StormManager.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

constexpr Color steady{0.3f, 0.3f, 0.4f, 1.0f};
// The tests recognise a flash by exact comparison with this colour, so it has to differ from both
// steady and night.
constexpr Color flicker{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color night{0.1f, 0.1f, 0.3f, 1.0f};

class SkyTest : public StoreFixture {
protected:
    // The fixture owns the materials, and the tests identify the current skybox by their
    // addresses.
    Material stormSky{"SkyStorm"};
    Material nightSky{"SkyNight"};
    Light* sun = nullptr;
    GameObject* rain = nullptr;
    AudioSource* thunder = nullptr;
    AudioSource* ambience = nullptr;
    StormManager* storm = nullptr;
    NightSkyManager* nightSkyManager = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        Input::reset();
        // Render settings are global. They are reset before and after each test, so that no test
        // starts with the sky of another or leaves behind a pointer to a material that dies with
        // this fixture.
        RenderSettings::reset();
        loadBuilt([this](Scene& s) {
            sun = &s.createRoot("Sun").addComponent<Light>();
            rain = &s.createRoot("Rain");
            // The rain starts inactive, so that the storm's activation of it can be seen.
            rain->setActive(false);
            GameObject& weather = s.createRoot("Weather");
            thunder = &weather.createChild("Thunder").addComponent<AudioSource>();
            ambience = &weather.createChild("Ambience").addComponent<AudioSource>();
            storm = &weather.addComponent<StormManager>();
            storm->thunder_Audio = thunder;
            storm->rain = rain;
            storm->stormSkyMaterial = &stormSky;
            storm->directionalLight = sun;
            storm->directionalLightColor = steady;
            storm->directionalLightFlickeringColor = flicker;
            nightSkyManager = &weather.addComponent<NightSkyManager>();
            nightSkyManager->nighSkyMaterial = &nightSky;
            nightSkyManager->directionalLight = sun;
            nightSkyManager->directionalLightColor = night;
            nightSkyManager->nightAmbience = ambience;
        });
    }
    void TearDown() override {
        Input::reset();
        RenderSettings::reset();
        StoreFixture::TearDown();
    }

    struct Period {
        bool flash;
        double seconds;
        int thunderAtStart;
    };
    // Runs frames and cuts the sun's colour into periods of one colour, until `count` periods ended.
    std::vector<Period> watchLight(std::size_t count) {
        std::vector<Period> periods;
        // The first period starts with the colour the sun has now, so a call made right after
        // ChangeToStormSky begins inside the first flash.
        Period current{sun->color == flicker, 0.0, thunder->playCount()};
        // The loop ends only through colour changes, so a storm with this sun must be running
        // before the call.
        while (periods.size() < count) {
            frames(1);
            // The frame in which the colour flips still counts towards the period that it ends, so
            // a measured length can exceed the real wait by up to one frame.
            current.seconds += dt;
            bool flash = sun->color == flicker;
            if (flash != current.flash) {
                periods.push_back(current);
                current = Period{flash, 0.0, thunder->playCount()};
            }
        }
        return periods;
    }
};

TEST_F(SkyTest, AStormCycleIsEightFlashesWithSevenBreaksThenAQuietSpell) {
    // The seed makes a run repeatable; the expectations below are bounds and do not depend on the
    // values it yields.
    Random::seed(7);
    storm->ChangeToStormSky();
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_EQ(RenderSettings::skybox(), &stormSky);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
    EXPECT_EQ(thunder->playCount(), 1);

    // Two whole cycles and the first flash of the third.
    std::vector<Period> periods = watchLight(33);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int i = 0; i < 15; ++i) {
            const Period& p = periods[cycle * 16 + i];
            EXPECT_EQ(p.flash, i % 2 == 0) << "cycle " << cycle << " period " << i;
            EXPECT_GE(p.seconds, 0.1 - 1e-6) << "cycle " << cycle << " period " << i;
            // A wait ends on the first frame at or after its time, hence the extra dt; 1e-6 covers
            // the rounding of the summed frame times.
            EXPECT_LE(p.seconds, 0.2 + dt + 1e-6) << "cycle " << cycle << " period " << i;
        }
        const Period& quiet = periods[cycle * 16 + 15];
        EXPECT_FALSE(quiet.flash);
        EXPECT_GE(quiet.seconds, 5.0 - 1e-6);
        EXPECT_LE(quiet.seconds, 10.0 + dt + 1e-6);
        EXPECT_EQ(periods[cycle * 16].thunderAtStart, cycle + 1) << "one thunder per cycle, at its first flash";
    }
    // Period 33 is the first flash of the third cycle, so its thunder has already been counted.
    EXPECT_EQ(thunder->playCount(), 3);
}

// A cycle lasts at most 15 × 0.2 + 10 s = 13 s, plus a frame per wait (13.25 s), and at least 6.5 s.
TEST_F(SkyTest, EveryCallOfTheStormAddsAnOverlappingCycle) {
    storm->ChangeToStormSky();
    storm->ChangeToStormSky();
    EXPECT_EQ(thunder->playCount(), 2);
    seconds(13.3);
    // Both chains have passed their longest possible cycle of 13.25 s, so each has thundered at
    // least twice.
    EXPECT_GE(thunder->playCount(), 4);
    seconds(26.6);
    EXPECT_GE(thunder->playCount(), 8);
    // After 39.9 s each chain has finished at least 3 cycles, giving 2 × 4 = 8 thunders. With the
    // shortest cycle of 6.5 s it has finished at most 6, giving 2 × 7 = 14.
    EXPECT_LE(thunder->playCount(), 2 * (1 + static_cast<int>(39.9 / 6.5)));
}

TEST_F(SkyTest, TheStormActivatesTheRainOnlyWhenItIsNotActive) {
    struct Case {
        bool parentActive;
        bool rainActive;
    };
    // The four pairs separate the rain's own flag from its parent's. Under an inactive parent the
    // rain is not active in the scene, yet only its own flag may change.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, true}, Case{false, false}}) {
        GameObject& holder = scene().createRoot("RainHolder");
        GameObject& drops = holder.createChild("Drops");
        drops.setActive(c.rainActive);
        holder.setActive(c.parentActive);
        storm->rain = &drops;
        storm->ChangeToStormSky();
        EXPECT_TRUE(drops.activeSelf()) << c.parentActive << c.rainActive;
        EXPECT_EQ(holder.activeSelf(), c.parentActive) << "the rain's parents are left as they are";
    }
}

TEST_F(SkyTest, NightTurnsTheSkyTheSunAndTheAmbience) {
    nightSkyManager->ChangeToNightSky();
    EXPECT_EQ(RenderSettings::skybox(), &nightSky);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
    EXPECT_EQ(sun->color, night);
    EXPECT_EQ(ambience->playCount(), 1);
}

TEST_F(SkyTest, MissingSceneReferencesSkipOnlyTheirStep) {
    storm->directionalLight = nullptr;
    storm->thunder_Audio = nullptr;
    storm->rain = nullptr;
    storm->ChangeToStormSky();
    EXPECT_EQ(RenderSettings::skybox(), &stormSky);
    // With no night material the earlier storm sky has to stay, while the sun still turns, because
    // the night manager holds its own reference to it.
    nightSkyManager->nighSkyMaterial = nullptr;
    nightSkyManager->nightAmbience = nullptr;
    nightSkyManager->ChangeToNightSky();
    EXPECT_EQ(RenderSettings::skybox(), &stormSky);
    EXPECT_EQ(sun->color, night);
    // 15 s is longer than the longest cycle, so flashes, breaks and the next thunder all come
    // round with the light and sound missing, and nothing may be logged.
    seconds(15.0);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SkyTest, SpaceCallsTheNightAndPTheStorm) {
    Input::tapKey("Space");
    frames(1);
    EXPECT_EQ(RenderSettings::skybox(), &nightSky);
    EXPECT_EQ(thunder->playCount(), 0);
    Input::pressKey("P");
    // Three frames are far shorter than a cycle, so a second thunder could come only from a
    // repeated call.
    frames(3);
    EXPECT_EQ(RenderSettings::skybox(), &stormSky);
    EXPECT_EQ(thunder->playCount(), 1) << "a held key calls once";
    EXPECT_EQ(ambience->playCount(), 1);
}

TEST_F(SkyTest, TheSharedInstancesAreTheScenesManagers) {
    EXPECT_EQ(StormManager::instance, storm);
    EXPECT_EQ(NightSkyManager::instance, nightSkyManager);
    // Loading another scene removes both managers, and the static pointers must not outlive them.
    // The fixture's own storm and nightSkyManager pointers are not used after this.
    loadBuilt([](Scene& s) { s.createRoot("Empty"); }, 2);
    EXPECT_EQ(StormManager::instance, nullptr);
    EXPECT_EQ(NightSkyManager::instance, nullptr);
}

}  // namespace
}  // namespace fen::test
