/*
 * Builds sounds sample by sample from waves, noise and fades. make() finds the recipe in a fixed
 * table, turns seconds into a sample count and hands it to the recipe's function, which passes a
 * per-sample function to render(). Noise, filters and running phases belong to one call and move
 * on by one sample at a time, so render() has to go through the samples in order. Loops then pass
 * through makeLoop() before the final clamp.
 */
#include "platform/render/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace fen {

namespace {

constexpr float twoPi = 6.28318531f;
constexpr float rate = static_cast<float>(SoundSynth::sampleRate);

// A small repeatable noise source (no shared state, so every sound comes out the same each time).
class Noise {
public:
    // The seed must not be zero: shifts and xors would keep the state at zero for ever.
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// A one-pole low-pass filter; `cutoff` in hertz.
class LowPass {
public:
    // The share of the way y moves towards each input: 2500 Hz gives 1 - exp(-0.356), about 0.30,
    // and 120 Hz about 0.017.
    explicit LowPass(float cutoff) : a(1.0f - std::exp(-twoPi * cutoff / rate)) {}
    float step(float x) { return y += a * (x - y); }

private:
    float a;
    float y = 0.0f;
};

// Rises to 1 over the attack, then falls in a straight line to 0 at length: with attack 0.02 and
// length 3, t = 1.51 gives 1 - 1.49 / 2.98 = 0.5. The 1e-3 keeps the division finite when the
// attack takes up the whole length.
float envelope(float t, float attack, float length) {
    if (t < attack) return t / attack;
    return std::max(0.0f, 1.0f - (t - attack) / std::max(length - attack, 1e-3f));
}

// Twelve semitones double the frequency: 3 gives about 523 Hz, -24 gives 110 Hz.
float note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

using Voice = std::function<float(float t, float length)>;

// A tone that glides between frequencies with a phase that stays continuous.
struct Glide {
    float from, to;
    float phase = 0.0f;
    float operator()(float t, float length) {
        float f = from + (to - from) * std::min(t / length, 1.0f);
        // The phase is added up because sin(twoPi * f * t) with a moving f would sound at the
        // wrong pitch.
        phase += twoPi * f / rate;
        return std::sin(phase);
    }
};

std::vector<float> render(int count, const Voice& voice) {
    std::vector<float> out(static_cast<std::size_t>(count));
    // Taken from the count, not from the seconds asked for, so that fades end with the buffer.
    float length = static_cast<float>(count) / rate;
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = voice(static_cast<float>(i) / rate, length);
    return out;
}

std::vector<float> bite(int n) {
    Noise noise(11);
    LowPass filter(2500.0f);
    Glide thump{180.0f, 60.0f};
    return render(n, [&](float t, float length) {
        float crunch = filter.step(noise.next()) * std::exp(-t * 18.0f);
        return (crunch * 0.9f + thump(t, length) * std::exp(-t * 25.0f) * 0.6f) * envelope(t, 0.004f, length);
    });
}

std::vector<float> howl(int n) {
    float phase = 0.0f;
    return render(n, [&](float t, float length) {
        float u = t / length;
        // Climbs from 320 Hz to its top near u = 0.6; the last term then takes off up to 80 Hz, so
        // the howl ends at 500 Hz.
        float f = 320.0f + 260.0f * std::sin(std::min(u * 1.6f, 1.0f) * 3.14159f * 0.5f) - 80.0f * std::max(0.0f, u - 0.6f) * 2.5f;
        f *= 1.0f + 0.012f * std::sin(twoPi * 5.5f * t);
        phase += twoPi * f / rate;
        float tone = std::sin(phase) * 0.7f + std::sin(phase * 2.0f) * 0.2f + std::sin(phase * 3.0f) * 0.08f;
        return tone * envelope(t, length * 0.25f, length) * 0.8f;
    });
}

// Each note but the last lasts `share` of the sound, and the last rings to the end: coin at 0.3 s
// has a step of 0.09 s, so its second note gets 0.21 s. `notes` must not be empty, as size() - 1
// would wrap.
std::vector<float> tones(int n, const std::vector<int>& notes, float share, float brightness) {
    float phase = 0.0f;
    return render(n, [&](float t, float length) {
        float step = length * share;
        auto index = std::min(static_cast<std::size_t>(t / step), notes.size() - 1);
        float local = t - static_cast<float>(index) * step;
        phase += twoPi * note(notes[index]) / rate;
        float wave = std::sin(phase) + brightness * std::sin(phase * 3.0f) / 3.0f;
        float last = index + 1 == notes.size() ? length - static_cast<float>(index) * step : step;
        return wave * envelope(local, 0.005f, last) * 0.5f;
    });
}

std::vector<float> thunder(int n) {
    Noise noise(5);
    LowPass deep(120.0f), body(500.0f);
    return render(n, [&](float t, float length) {
        float x = noise.next();
        float crack = body.step(x) * std::exp(-t * 6.0f);
        // The swell moves between 0.2 and 1.0. So low a filter passes little of the noise, so the
        // rumble is raised by 3.
        float rumble = deep.step(x) * 3.0f * (0.6f + 0.4f * std::sin(t * 7.0f) * std::sin(t * 2.3f));
        return std::clamp((crack + rumble) * envelope(t, 0.02f, length), -1.0f, 1.0f);
    });
}

std::vector<float> rain(int n) {
    Noise noise(9), drops(21);
    LowPass hiss(3500.0f), softer(900.0f);
    return render(n, [&](float, float) {
        float x = noise.next();
        // The noise spans -1 to 1, so a sample passes with a chance of 0.0007 / 2, which makes
        // about 15 drops a second.
        float drop = drops.next() > 0.9993f ? 0.6f : 0.0f;
        return hiss.step(x) * 0.22f + softer.step(x) * 0.25f + drop;
    });
}

std::vector<float> music(int n) {
    // A calm loop in A minor pentatonic: a plucked melody over a soft bass, two bars repeated.
    static const int melody[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 5, 3, -2, 0, 3, 7, 5};
    static const int bass[] = {-24, -24, -19, -19, -21, -21, -17, -17};
    const float beat = 0.5f;
    return render(n, [&](float t, float) {
        // At t = 4.25, b is 8 and local is 0.25: melody[8] has sounded for a quarter of a second.
        // Sines run on the time within the note, so each note starts from zero.
        int b = static_cast<int>(t / beat);
        float local = t - static_cast<float>(b) * beat;
        float m = note(melody[b % 16]);
        float lead = std::sin(twoPi * m * local) * std::exp(-local * 5.0f) * 0.35f;
        int bb = static_cast<int>(t / (beat * 2.0f));
        float bl = t - static_cast<float>(bb) * beat * 2.0f;
        float low = std::sin(twoPi * note(bass[bb % 8]) * bl) * 0.25f * std::min(1.0f, bl * 20.0f) * std::exp(-bl * 1.2f);
        return lead + low;
    });
}

std::vector<float> growl(int n) {
    Noise noise(3);
    LowPass rough(400.0f);
    float phase = 0.0f;
    return render(n, [&](float t, float length) {
        float f = 85.0f + 15.0f * std::sin(twoPi * 3.0f * t);
        // This phase counts cycles, not radians, so its fraction is the sawtooth.
        phase += f / rate;
        float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
        return rough.step(saw * (0.7f + 0.3f * noise.next())) * 1.6f * envelope(t, 0.05f, length);
    });
}

std::vector<float> click(int n) {
    Noise noise(17);
    // The decay alone ends the click: at 0.06 s, exp(-7.2) leaves less than a thousandth.
    return render(n, [&](float t, float) { return (noise.next() * 0.5f + std::sin(twoPi * 1800.0f * t)) * std::exp(-t * 120.0f) * 0.6f; });
}

std::vector<float> beep(int n) {
    return render(n, [&](float t, float length) { return std::sin(twoPi * 660.0f * t) * envelope(t, 0.01f, length) * 0.3f; });
}

std::vector<float> sweep(int n, float from, float to, float level) {
    Glide g{from, to};
    return render(n, [&](float t, float length) { return g(t, length) * envelope(t, 0.01f, length) * level; });
}

// Blends the last part of a loop into its start so the seam does not click.
void makeLoop(std::vector<float>& s) {
    // A quarter of the buffer, but at most 11025 samples; fewer than four samples are left as they
    // are.
    std::size_t fade = std::min<std::size_t>(s.size() / 4, static_cast<std::size_t>(rate * 0.25f));
    if (fade == 0) return;
    std::size_t keep = s.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        // s[0] becomes s[keep], the sample that followed the new last one, so the wrap goes on
        // without a jump; by the end of the fade the start is itself again.
        float w = static_cast<float>(i) / static_cast<float>(fade);
        s[i] = s[i] * w + s[keep + i] * (1.0f - w);
    }
    s.resize(keep);
}

struct Recipe {
    float length;
    bool loops;
    std::function<std::vector<float>(int)> make;
};

// std::less<> lets find() take a string_view without building a std::string.
const std::map<std::string, Recipe, std::less<>>& recipes() {
    static const std::map<std::string, Recipe, std::less<>> table{
        {"bite", {0.35f, false, bite}},
        {"howl", {2.2f, false, howl}},
        {"coin", {0.3f, false, [](int n) { return tones(n, {14, 19}, 0.3f, 0.6f); }}},
        {"complete", {1.2f, false, [](int n) { return tones(n, {3, 7, 10, 15}, 0.2f, 0.3f); }}},
        {"fail", {1.2f, false, [](int n) { return tones(n, {3, 0, -4, -9}, 0.22f, 0.5f); }}},
        {"thunder", {3.0f, false, thunder}},
        {"rain", {4.0f, true, rain}},
        {"music", {16.0f, true, music}},
        {"click", {0.06f, false, click}},
        {"growl", {0.9f, false, growl}},
        {"squeal", {0.45f, false, [](int n) { return sweep(n, 900.0f, 1500.0f, 0.35f); }}},
        {"jump", {0.25f, false, [](int n) { return sweep(n, 220.0f, 520.0f, 0.3f); }}},
    };
    return table;
}

}  // namespace

float SoundSynth::naturalLength(std::string_view recipe) {
    auto it = recipes().find(recipe);
    return it == recipes().end() ? 0.2f : it->second.length;
}

std::vector<float> SoundSynth::make(std::string_view recipe, float seconds) {
    auto it = recipes().find(recipe);
    float length = seconds > 0.0f ? seconds : naturalLength(recipe);
    length = std::min(length, 60.0f);
    int count = std::max(1, static_cast<int>(length * rate));
    if (it == recipes().end()) return beep(count);
    std::vector<float> samples = it->second.make(it->second.loops ? count + count / 4 : count);
    if (it->second.loops) makeLoop(samples);
    // Sums can pass 1: in rain the two filters and a drop reach up to 0.22 + 0.25 + 0.6 = 1.07.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

}  // namespace fen
