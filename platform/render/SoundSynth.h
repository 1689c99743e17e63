#pragma once
// SoundSynth: the game's sounds made in code from a recipe name: "bite", "howl", "coin", "complete",
// "fail", "thunder", "rain", "music", "click", "growl", "squeal", "jump"; any other name is a soft
// beep. Mono samples in −1..1. Loops ("rain", "music") fade their ends into each other so they
// repeat without a click. The same recipe and length always give the same samples.

#include <string_view>
#include <vector>

namespace fen {

class SoundSynth {
public:
    static constexpr int sampleRate = 44100;

    // `seconds` ≤ 0 takes the recipe's own length.
    static std::vector<float> make(std::string_view recipe, float seconds);
    static float naturalLength(std::string_view recipe);
};

}  // namespace fen
