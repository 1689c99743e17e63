#pragma once
// SoundSynth: every sound of the game, made in code from a recipe name (the `synth` of a sound clip):
// animal voices ("howl", "growl", "bite", "roar", "thud", "grunt", "bleat", "yelp", "squeal"), the
// wolf's "whoosh" and footsteps ("step_snow", "step_grass"), weather and ambience ("wind", "forest",
// "crickets", "rain", "thunder"), cues ("coin", "fanfare", "fail", "click") and music ("menu_theme",
// "level_music"). Mono samples in −1..1 at `sampleRate`. Loops repeat without a seam: ambience beds
// fade their ends into each other and music is written round the loop, so a note that rings past
// the end sounds on at the start. The same recipe and length always give the same samples.

#include <string>
#include <string_view>
#include <vector>

namespace fen {

class SoundSynth {
public:
    static constexpr int sampleRate = 44100;

    static bool has(std::string_view recipe);
    // Loops are meant to repeat (ambience, music); the rest are one-shots.
    static bool loops(std::string_view recipe);
    static std::vector<std::string> recipeNames();
    // `seconds` ≤ 0 takes the recipe's own length; music rounds it to whole phrases. Empty for a
    // name without a recipe.
    static std::vector<float> make(std::string_view recipe, float seconds);
    static float naturalLength(std::string_view recipe);
};

}  // namespace fen
