/*
 * Makes samples for named recipes and checks them as plain numbers: loud enough, within -1 to 1,
 * the same on each call, of the length asked for, and without a click where a loop starts over. A
 * length of 0 asks for the recipe's natural length, and a name without a recipe still yields a
 * sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/SoundSynth.h"

namespace fen::test {

namespace {

// The largest distance from zero on either side; an empty list gives 0.
float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

TEST(SoundSynthTest, EveryRecipeIsAudibleWithinRangeAndRepeatable) {
    for (const char* recipe : {"bite", "howl", "coin", "complete", "fail", "thunder", "rain", "music", "click", "growl", "squeal",
                               "jump", "no such recipe"}) {
        auto samples = SoundSynth::make(recipe, 0.0f);
        ASSERT_FALSE(samples.empty()) << recipe;
        EXPECT_GT(peak(samples), 0.05f) << recipe;
        EXPECT_LE(peak(samples), 1.0f) << recipe;
        // Compared sample by sample without tolerance, so recipes built on noise have to repeat
        // exactly as well.
        EXPECT_EQ(samples, SoundSynth::make(recipe, 0.0f)) << recipe;
    }
}

TEST(SoundSynthTest, TheClipLengthSetsTheDuration) {
    auto rate = static_cast<float>(SoundSynth::sampleRate);
    // The tolerance of a millisecond leaves room for rounding to a whole number of samples.
    EXPECT_NEAR(static_cast<float>(SoundSynth::make("bite", 0.4f).size()) / rate, 0.4f, 0.001f);
    EXPECT_NEAR(static_cast<float>(SoundSynth::make("whatever", 0.0f).size()) / rate, SoundSynth::naturalLength("whatever"), 0.001f);
}

TEST(SoundSynthTest, LoopsJoinWithoutAJump) {
    for (const char* recipe : {"rain", "music"}) {
        auto s = SoundSynth::make(recipe, 2.0f);
        // The last sample runs into the first as smoothly as neighbouring samples do elsewhere.
        float seam = std::abs(s.front() - s.back());
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // The step from the last sample back to the first may be as large as the largest step
        // inside the clip, plus a little for rounding.
        EXPECT_LE(seam, largestStep + 1e-6f) << recipe;
    }
}

}  // namespace

}  // namespace fen::test
