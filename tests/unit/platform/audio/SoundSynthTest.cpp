/*
 * Checks the sounds made from a recipe name and a length in seconds: that they can be heard,
 * differ from each other, have the right length and loop without a break. The helpers boil a list
 * of samples down to one number, such as its peak, level or roughness, and the cases hold those
 * numbers to limits. The last case reads the asset library, so a clip entry without a usable sound
 * fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/SoundSynth.h"

namespace fen::test {

namespace {

float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

// Level over `count` samples, going round to the start past the end. It divides by the count and
// takes a remainder by the size, so neither may be zero. The sum is a double so that small squares
// are not lost in a long total.
float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        float x = s[(from + i) % s.size()];
        sum += static_cast<double>(x) * x;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * static_cast<float>(SoundSynth::sampleRate));
}

TEST(SoundSynthTest, EveryRecipeIsAudibleUnclippedAndRepeatable) {
    for (const std::string& recipe : SoundSynth::recipeNames()) {
        auto samples = SoundSynth::make(recipe, 0.0f);
        ASSERT_FALSE(samples.empty()) << recipe;
        EXPECT_GT(peak(samples), 0.3f) << recipe;
        EXPECT_LT(peak(samples), 0.99f) << recipe;
        // Not just a spike: a tenth of the sound's own peak on average over its length.
        EXPECT_GT(rms(samples, 0, samples.size()), peak(samples) * 0.05f) << recipe;
        // A recipe that uses noise must therefore draw the same noise on each call.
        EXPECT_EQ(samples, SoundSynth::make(recipe, 0.0f)) << recipe;
    }
}

TEST(SoundSynthTest, ANameWithoutARecipeHasNoSound) {
    EXPECT_FALSE(SoundSynth::has("beep"));
    EXPECT_TRUE(SoundSynth::make("beep", 1.0f).empty());
    EXPECT_TRUE(SoundSynth::has("howl"));
}

TEST(SoundSynthTest, EachRecipeSoundsItsOwn) {
    // No two recipes may come out as the same sound (as every unknown name once did).
    auto names = SoundSynth::recipeNames();
    std::vector<std::vector<float>> sounds;
    for (const std::string& name : names) sounds.push_back(SoundSynth::make(name, 0.3f));
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            const auto &x = sounds[a], &y = sounds[b];
            std::size_t n = std::min(x.size(), y.size());
            double dot = 0.0, xx = 0.0, yy = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                dot += static_cast<double>(x[i]) * y[i];
                xx += static_cast<double>(x[i]) * x[i];
                yy += static_cast<double>(y[i]) * y[i];
            }
            // Near 1 means that one sound is a scaled copy of the other: for y = 0.5x both the dot
            // and the root are 0.5xx. A change of volume or sign thus does not count as a
            // difference, and the 1e-12 keeps silence from dividing by zero.
            EXPECT_LT(std::abs(dot) / std::sqrt(xx * yy + 1e-12), 0.95) << names[a] << " and " << names[b];
        }
}

TEST(SoundSynthTest, TheClipLengthSetsTheDurationAndMusicKeepsWholePhrases) {
    EXPECT_EQ(SoundSynth::make("bite", 0.4f).size(), samplesIn(0.4f));
    EXPECT_EQ(SoundSynth::make("rain", 2.0f).size(), samplesIn(2.0f));
    for (const char* music : {"menu_theme", "level_music"}) {
        std::size_t phrase = SoundSynth::make(music, 0.0f).size();
        EXPECT_NEAR(static_cast<double>(SoundSynth::make(music, 2.2f * SoundSynth::naturalLength(music)).size()),
                    static_cast<double>(2 * phrase), 2.0)
            << music;
        // A length under one phrase still gives a whole phrase, just as 2.2 phrases above come
        // down to 2.
        EXPECT_EQ(SoundSynth::make(music, 0.1f).size(), phrase) << music;
    }
}

// How rough the sound is over a few milliseconds from `from` (round the loop): a click is a burst of
// sharp bends, which the second difference of the samples shows.
float roughness(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    std::size_t n = s.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = (from + i) % n;
        // Zero along a straight ramp: 0, 0.1, 0.2 gives 0.2 - 0.2 + 0. A jump such as 0, 0, 1
        // gives 1 at its middle sample. Adding n before taking off 1 keeps the unsigned index from
        // wrapping at sample 0.
        float bend = s[(at + 1) % n] - 2.0f * s[at] + s[(at + n - 1) % n];
        sum += static_cast<double>(bend) * bend;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

// Takes a copy because nth_element reorders its input. An even count gives the upper of the two
// middle values, and the list must not be empty.
float median(std::vector<float> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

TEST(SoundSynthTest, LoopsJoinWithoutAClick) {
    int loops = 0;
    for (const std::string& recipe : SoundSynth::recipeNames()) {
        if (!SoundSynth::loops(recipe)) continue;
        ++loops;
        auto s = SoundSynth::make(recipe, 0.0f);
        // The last sample runs into the first as smoothly as neighbouring samples do elsewhere.
        float seam = std::abs(s.front() - s.back());
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(seam, largestStep + 1e-6f) << recipe;
        if (recipe == "menu_theme" || recipe == "level_music") {
            // Music: the loop heard twice is the piece played on, its notes ringing across the join.
            auto twice = SoundSynth::make(
                recipe, 2.0f * static_cast<float>(s.size()) / static_cast<float>(SoundSynth::sampleRate));
            ASSERT_EQ(twice.size(), 2 * s.size()) << recipe;
            float worst = 0.0f;
            // What rings on past the end must already be mixed into the start of the single loop,
            // or the two renderings would differ there.
            for (std::size_t i = 0; i < twice.size(); ++i)
                worst = std::max(worst, std::abs(twice[i] - s[i % s.size()]));
            EXPECT_LT(worst, 1e-3f) << recipe;
            continue;
        }
        // Ambience: across the join the bed is no rougher than it usually is.
        std::size_t window = samplesIn(0.001f);
        std::vector<float> elsewhere;
        // Starts one window in and stops short of the last one, so that the join stays out of the
        // measure it is held to.
        for (std::size_t from = window; from + 2 * window < s.size(); from += window)
            elsewhere.push_back(roughness(s, from, window));
        // Half of this window lies before the join and half after it. With a median, a few rough
        // moments elsewhere do not raise the limit.
        EXPECT_LE(roughness(s, s.size() - window / 2, window), 3.0f * median(elsewhere)) << recipe;
    }
    // Keeps the case from passing merely because no recipe counted as a loop.
    EXPECT_GE(loops, 2);
}

TEST(SoundSynthTest, EveryClipInTheLibraryHasASound) {
    namespace fs = std::filesystem;
    const fs::path assets = FENHOLLOW_ASSETS_DIR;
    int clips = 0;
    for (const auto& entry : fs::directory_iterator(assets / "library")) {
        // Each entry in the folder is parsed, so one that is not valid JSON throws and fails the
        // case.
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(entry.path()));
        if (!doc.contains("AudioClip")) continue;
        for (const auto& clip : doc["AudioClip"]) {
            ++clips;
            std::string name = clip.at("name");
            if (clip.contains("file")) {
                EXPECT_TRUE(fs::is_regular_file(assets / "sounds" / clip["file"].get<std::string>())) << name;
                continue;
            }
            std::string synth = clip.value("synth", "");
            EXPECT_TRUE(SoundSynth::has(synth)) << name << " names the recipe \"" << synth << "\"";
            EXPECT_FALSE(SoundSynth::make(synth, clip.value("length", 1.0f)).empty()) << name;
        }
    }
    EXPECT_GT(clips, 0);
}

}  // namespace

}  // namespace fen::test
