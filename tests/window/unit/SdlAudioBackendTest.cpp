/*
 * Plays clips through a real SdlAudioBackend and reads back how many voices sound and how loud
 * each source's channel is. Sources point at clips that the tests own, and every test opens its
 * own mixer, so channels start out free. The volumes and the backend set on AudioSource are shared
 * by the whole process, so the test that changes them puts them back at its end.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/core/AssetTable.h"

namespace fen::test {

namespace {

// The mixer on SDL's silent driver: channels and volumes behave as with a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    // Read when the audio device opens, so it must be set before a test creates its mixer.
    void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The caller keeps the clip alive, as a source only gets its raw pointer. Two seconds are long
    // enough for a voice to be still sounding when it is counted.
    static std::unique_ptr<AudioClip> clip(const char* name, const char* synth, bool music) {
        auto c = std::make_unique<AudioClip>(name);
        c->synth = synth;
        c->length = 2.0f;
        c->music = music;
        return c;
    }
};

TEST_F(SdlAudioBackendTest, MusicAndEffectsFollowTheirOwnVolumes) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    auto theme = clip("Theme", "menu_theme", true);
    auto wind = clip("Gust", "wind", false);
    AudioSource music, effect;
    music.clip = theme.get();
    music.loop = true;
    music.volume = 0.5f;
    effect.clip = wind.get();
    effect.loop = true;

    mixer.play(music);
    mixer.play(effect);
    // The music source's own volume is 0.5, so it sounds at 64 of SDL's 128 even with the music
    // volume untouched.
    EXPECT_EQ(mixer.mixerVolumeOf(music), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(mixer.mixerVolumeOf(effect), MIX_MAX_VOLUME);

    struct Case {
        float music, effects;
        int heardMusic, heardEffect;
    };
    // A channel's volume is 128 x the source's volume x the volume of its kind: 128 x 0.5 x 0.5 =
    // 32 for the first music value and 128 x 1 x 0.25 = 32 for the second effect. The last case
    // leaves the range, and 2 counts as 1 while -1 counts as 0.
    for (const Case& c :
         {Case{0.5f, 1.0f, 32, 128}, Case{1.0f, 0.25f, 64, 32}, Case{0.0f, 0.0f, 0, 0}, Case{2.0f, -1.0f, 64, 0}}) {
        mixer.setMusicVolume(c.music);
        mixer.setEffectsVolume(c.effects);
        EXPECT_EQ(mixer.mixerVolumeOf(music), c.heardMusic) << c.music;
        EXPECT_EQ(mixer.mixerVolumeOf(effect), c.heardEffect) << c.effects;
    }
    // A sound started later takes the volumes set before it.
    AudioSource later;
    later.clip = wind.get();
    mixer.play(later);
    // The loop ended with an effects volume of -1, held at 0, so the new effect is silent although
    // it does play.
    EXPECT_EQ(mixer.mixerVolumeOf(later), 0);
}

TEST_F(SdlAudioBackendTest, ALoopPlaysOnceAndStopsWhenAskedWhileOneShotsOverlap) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    auto rain = clip("Drizzle", "rain", false);
    auto bite = clip("Snap", "bite", false);
    AudioSource loop, shot;
    loop.clip = rain.get();
    loop.loop = true;
    shot.clip = bite.get();

    mixer.play(loop);
    mixer.play(loop);
    EXPECT_EQ(mixer.voiceCount(), 1) << "playing a loop again restarts it";
    mixer.play(shot);
    mixer.play(shot);
    EXPECT_EQ(mixer.voiceCount(), 3) << "one-shots overlap";
    mixer.stop(loop);
    EXPECT_EQ(mixer.voiceCount(), 2);
    // A source that holds no channel answers -1, which sets it apart from one playing at volume 0.
    EXPECT_EQ(mixer.mixerVolumeOf(loop), -1);
}

// Sounds are made on a worker: whether a play comes before its sound is ready or after, what sounds
// in the end is the same, and a source stopped in between stays silent.
TEST_F(SdlAudioBackendTest, PlaysAskedForWhileTheSoundIsMadeStartOnceItIsUnlessStoppedFirst) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    auto theme = clip("SlowTheme", "menu_theme", true);
    // More samples take longer to make, which gives the calls below a better chance to come before
    // the sound is ready. The expected results are the same either way.
    theme->length = 6.0f;
    auto snap = clip("QuickSnap", "bite", false);
    AudioSource stopped, kept;
    stopped.clip = kept.clip = theme.get();
    stopped.loop = kept.loop = true;

    mixer.play(stopped);
    mixer.play(kept);
    mixer.play(kept);
    mixer.stop(stopped);
    mixer.playOnce(*snap, 1.0f);
    mixer.playOnce(*snap, 1.0f);
    // Playing the kept loop twice leaves one voice, the stopped one adds none, and the two snaps
    // overlap: 1 + 0 + 2 = 3.
    EXPECT_EQ(mixer.voiceCount(), 3) << "the kept loop once, both snaps";
    EXPECT_EQ(mixer.mixerVolumeOf(stopped), -1);
    EXPECT_EQ(mixer.mixerVolumeOf(kept), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioBackendTest, WhenEveryChannelIsBusyTheOldestOneShotGivesWay) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    auto rain = clip("Shower", "rain", false);
    auto thunder = clip("Boom", "thunder", false);
    AudioSource loop, shot;
    loop.clip = rain.get();
    loop.loop = true;
    shot.clip = thunder.get();
    mixer.play(loop);
    // With the loop that makes 41 plays for 32 channels. The first 31 shots fill the free ones and
    // each of the other 9 takes the place of an older shot.
    for (int i = 0; i < 40; ++i) mixer.play(shot);
    EXPECT_EQ(mixer.voiceCount(), 32);
    // Even 0 would do here, since only -1 means that the source has lost its channel.
    EXPECT_GE(mixer.mixerVolumeOf(loop), 0) << "the loop keeps its channel";
}

TEST_F(SdlAudioBackendTest, ACueWithoutASourcePlaysOnce) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    auto click = clip("Tap", "click", false);
    mixer.playOnce(*click, 1.0f);
    EXPECT_EQ(mixer.voiceCount(), 1);
    // No recipe has this name, so there is nothing to play and the count below stays where it was.
    auto none = clip("Hum", "no such recipe", false);
    mixer.playOnce(*none, 1.0f);
    EXPECT_EQ(mixer.voiceCount(), 1) << "a clip without a sound stays silent";
}

TEST_F(SdlAudioBackendTest, ThePlayersVolumesAndCuesReachTheMixerThroughTheSources) {
    SdlAudioBackend mixer(".");
    ASSERT_TRUE(mixer.isOpen());
    // Set while no mixer is attached: AudioSource remembers both values and the mixer receives
    // them when it becomes the backend.
    AudioSource::setMusicVolume(0.5f);
    AudioSource::setEffectsVolume(0.25f);
    AudioSource::setBackend(&mixer);
    auto theme = clip("Anthem", "menu_theme", true);
    AudioSource music;
    music.clip = theme.get();
    music.loop = true;
    mixer.play(music);
    EXPECT_EQ(mixer.mixerVolumeOf(music), 64) << "volumes set before the mixer came are kept";

    AssetTable::add(clip("CueTap", "click", false));
    EXPECT_TRUE(AudioSource::playCue("CueTap"));
    EXPECT_FALSE(AudioSource::playCue("NoSuchCue"));
    // The theme and the one cue that was found; the unknown cue returned false and started
    // nothing.
    EXPECT_EQ(mixer.voiceCount(), 2);
    // The mixer is about to be destroyed, so it is detached before the volumes go back to 1.
    // Otherwise later tests would start with a dangling backend or quieter sounds.
    AudioSource::setBackend(nullptr);
    AudioSource::setMusicVolume(1.0f);
    AudioSource::setEffectsVolume(1.0f);
}

}  // namespace

}  // namespace fen::test
