#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace fen {

namespace {

constexpr float pi = 3.14159265f;
constexpr float twoPi = 2.0f * pi;
constexpr float rate = static_cast<float>(SoundSynth::sampleRate);

// A sine read from a table: the music adds up many partials, and std::sin for each would make the
// menu wait for its theme.
float sine(double cycles) {
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sin(twoPi * static_cast<float>(i) / 4096.0f);
        return t;
    }();
    double frac = cycles - std::floor(cycles);
    double x = frac * 4096.0;
    auto i = static_cast<std::size_t>(x);
    float w = static_cast<float>(x - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * w;
}

// A small repeatable noise source (no shared state, so every sound comes out the same each time).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    // Uniform in [lo, hi].
    float between(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    std::uint32_t state;
};

// A one-pole low-pass filter; `cutoff` in hertz.
class LowPass {
public:
    explicit LowPass(float cutoff) : a(1.0f - std::exp(-twoPi * cutoff / rate)) {}
    float step(float x) { return y += a * (x - y); }

private:
    float a;
    float y = 0.0f;
};

// A state-variable band-pass whose centre may move every sample (wind gusts, a whoosh's sweep).
class BandPass {
public:
    explicit BandPass(float damping) : q(damping) {}
    float step(float x, float centre) {
        float f = 2.0f * std::sin(pi * std::min(centre, rate / 6.0f) / rate);
        low += f * band;
        float high = x - low - q * band;
        band += f * high;
        return band;
    }

private:
    float q;
    float low = 0.0f, band = 0.0f;
};

// Attack and release ramps around a held level; zero outside 0..length.
float envelope(float t, float attack, float release, float length) {
    if (t < 0.0f || t >= length) return 0.0f;
    float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    float fall = release > 0.0f ? std::min((length - t) / release, 1.0f) : 1.0f;
    return rise * fall;
}

float pitch(float semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// The samples a sound is written into. A looping canvas wraps what runs past its end round to its
// start, so a loop carries its own tails and has no seam.
class Canvas {
public:
    Canvas(std::size_t count, bool wrap) : samples(count), wrap(wrap) {}
    std::size_t size() const { return samples.size(); }
    float seconds() const { return static_cast<float>(samples.size()) / rate; }
    static long at(float t) { return std::lround(t * rate); }
    void add(long i, float x) {
        auto n = static_cast<long>(samples.size());
        if (wrap)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            return;
        samples[static_cast<std::size_t>(i)] += x;
    }
    // Calls f(t) for each sample of a span of `length` seconds from `start`, adding its result.
    template <class F>
    void write(float start, float length, F&& f) {
        long first = at(start);
        long count = at(length);
        if (!wrap) count = std::min<long>(count, static_cast<long>(samples.size()) - first);
        for (long k = 0; k < count; ++k) add(first + k, f(static_cast<float>(k) / rate));
    }
    std::vector<float> take() { return std::move(samples); }

private:
    std::vector<float> samples;
    bool wrap;
};

// ---- instruments (additive, so nothing aliases) ----

// A plucked string: bright at first, the upper partials dying faster.
void pluck(Canvas& c, float start, float length, float semitones, float gain) {
    float f = pitch(semitones);
    std::array<float, 6> level{}, fade{};
    int partials = 0;
    for (int k = 1; k <= 6 && f * static_cast<float>(k) < 9000.0f; ++k, ++partials) {
        level[static_cast<std::size_t>(k - 1)] = gain / static_cast<float>(k);
        fade[static_cast<std::size_t>(k - 1)] = std::exp(-(2.5f + 1.6f * static_cast<float>(k)) / rate);
    }
    c.write(start, length + 0.6f, [&](float t) {
        float x = 0.0f;
        for (int k = 0; k < partials; ++k) {
            auto i = static_cast<std::size_t>(k);
            x += sine(static_cast<double>(f) * (k + 1) * t) * level[i];
            level[i] *= fade[i];
        }
        return x * envelope(t, 0.004f, 0.3f, length + 0.6f);
    });
}

// One cycle of the soft pad's wave (harmonics falling as 1/k²), read like the sine table: the menu
// theme holds several pad notes at every moment.
float padWave(double cycles) {
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            for (int k = 1; k <= 5; ++k)
                t[i] += std::sin(twoPi * static_cast<float>(k * static_cast<int>(i % 4096)) / 4096.0f) /
                        static_cast<float>(k * k);
        return t;
    }();
    double x = (cycles - std::floor(cycles)) * 4096.0;
    auto i = static_cast<std::size_t>(x);
    float w = static_cast<float>(x - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * w;
}

// A soft string pad: two slightly detuned voices, slow to swell and to fade.
void pad(Canvas& c, float start, float length, float semitones, float gain) {
    double f = pitch(semitones);
    c.write(start, length + 1.2f, [&](float t) {
        float x = padWave(f * 0.997 * t) + padWave(f * 1.003 * t);
        return x * gain * envelope(t, 0.7f, 1.4f, length + 1.2f);
    });
}

// A bell: inharmonic partials ringing down.
void bell(Canvas& c, float start, float length, float semitones, float gain) {
    float f = pitch(semitones);
    static const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    std::array<float, 4> level = {gain, gain * 0.45f, gain * 0.22f, gain * 0.1f}, fade{};
    for (std::size_t k = 0; k < 4; ++k) fade[k] = std::exp(-(3.0f + 4.0f * static_cast<float>(k)) / rate);
    c.write(start, length, [&](float t) {
        float x = 0.0f;
        for (std::size_t k = 0; k < 4; ++k) {
            x += sine(static_cast<double>(f * ratios[k]) * t) * level[k];
            level[k] *= fade[k];
        }
        return x * envelope(t, 0.002f, 0.05f, length);
    });
}

// A brass voice: it brightens as it swells, with a little vibrato once it is held.
void brass(Canvas& c, float start, float length, float semitones, float gain) {
    float f = pitch(semitones);
    double phase = 0.0;
    c.write(start, length, [&](float t) {
        float swell = std::min(t / 0.06f, 1.0f);
        float vibrato = 1.0f + 0.006f * std::max(0.0f, t - 0.25f) / std::max(t, 0.25f) * std::sin(twoPi * 5.5f * t);
        phase += static_cast<double>(f * vibrato / rate);
        float x = 0.0f;
        for (int k = 1; k <= 8; ++k)
            x += sine(phase * k) * std::pow(0.35f + 0.5f * swell, static_cast<float>(k - 1)) / static_cast<float>(k);
        return x * gain * envelope(t, 0.03f, 0.12f, length);
    });
}

// A soft low drum for the level music's pulse.
void drum(Canvas& c, float start, float gain) {
    double phase = 0.0;
    c.write(start, 0.4f, [&](float t) {
        phase += static_cast<double>((55.0f + 60.0f * std::exp(-t * 30.0f)) / rate);
        return sine(phase) * std::exp(-t * 9.0f) * gain * envelope(t, 0.002f, 0.05f, 0.4f);
    });
}

// ---- animal voices and the wolf ----

// A voice with a gliding pitch: harmonics 1/k through a formant, with optional roughness.
struct VoiceShape {
    float from, peak, to;  // pitch at the start, at `peakAt` of the length, at the end
    float peakAt;
    float formant;    // hertz
    float roughness;  // 0 clean .. 1 noisy
    float vibratoDepth, vibratoRate;
    int harmonics;
};

void voice(Canvas& c, float start, float length, const VoiceShape& v, float gain, std::uint32_t seed) {
    Noise noise(seed);
    BandPass formant(0.7f);
    double phase = 0.0;
    c.write(start, length, [&](float t) {
        float u = t / length;
        float f = u < v.peakAt ? v.from + (v.peak - v.from) * std::sin(0.5f * pi * u / v.peakAt)
                               : v.peak + (v.to - v.peak) * (u - v.peakAt) / (1.0f - v.peakAt);
        f *= 1.0f + v.vibratoDepth * std::sin(twoPi * v.vibratoRate * t);
        f *= 1.0f + v.roughness * 0.08f * noise.next();
        phase += static_cast<double>(f / rate);
        float x = 0.0f;
        for (int k = 1; k <= v.harmonics; ++k) x += sine(phase * k) / static_cast<float>(k);
        x = x * (1.0f - 0.5f * v.roughness) + v.roughness * noise.next() * 0.6f;
        float shaped = x * 0.35f + formant.step(x, v.formant) * 1.2f;
        return shaped * gain * envelope(t, std::min(0.04f, length * 0.2f), length * 0.35f, length);
    });
}

void howl(Canvas& c) {
    double phase = 0.0;
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        float u = t / length;
        float f = 320.0f + 260.0f * std::sin(std::min(u * 1.6f, 1.0f) * pi * 0.5f) - 200.0f * std::max(0.0f, u - 0.6f);
        f *= 1.0f + 0.012f * std::sin(twoPi * 5.5f * t);
        phase += static_cast<double>(f / rate);
        float tone = sine(phase) * 0.7f + sine(phase * 2.0) * 0.2f + sine(phase * 3.0) * 0.08f;
        return tone * envelope(t, length * 0.25f, length * 0.5f, length);
    });
}

void growl(Canvas& c) {
    Noise noise(3);
    LowPass rough(400.0f);
    double phase = 0.0;
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        float f = 85.0f + 15.0f * std::sin(twoPi * 3.0f * t);
        phase += static_cast<double>(f / rate);
        auto saw = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
        float flutter = 0.75f + 0.25f * std::sin(twoPi * 23.0f * t);
        return rough.step(saw * (0.7f + 0.3f * noise.next())) * flutter * envelope(t, 0.05f, length * 0.4f, length);
    });
}

// The snap of jaws: a hard click, a crunch and a thump.
void bite(Canvas& c) {
    Noise noise(11);
    LowPass filter(2500.0f);
    double phase = 0.0;
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        float snap = t < 0.006f ? noise.next() * (1.0f - t / 0.006f) * 1.5f : 0.0f;
        float crunch = filter.step(noise.next()) * std::exp(-t * 18.0f) * 1.4f;
        phase += static_cast<double>((180.0f - 120.0f * std::min(t / 0.1f, 1.0f)) / rate);
        float thump = sine(phase) * std::exp(-t * 25.0f) * 0.6f;
        return (snap + crunch + thump) * envelope(t, 0.001f, 0.02f, length);
    });
}

void roar(Canvas& c) {
    float length = c.seconds();
    voice(c, 0.0f, length, {70.0f, 115.0f, 60.0f, 0.3f, 520.0f, 0.8f, 0.02f, 11.0f, 14}, 1.0f, 31);
    voice(c, 0.02f, length * 0.9f, {140.0f, 220.0f, 110.0f, 0.3f, 950.0f, 0.6f, 0.0f, 0.0f, 8}, 0.35f, 37);
}

// A hoof's kick: a deep thump with a short scuff of earth.
void thud(Canvas& c) {
    Noise noise(41);
    LowPass dirt(900.0f);
    double phase = 0.0;
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        phase += static_cast<double>((45.0f + 70.0f * std::exp(-t * 20.0f)) / rate);
        float body = sine(phase) * std::exp(-t * 11.0f);
        float scuff = dirt.step(noise.next()) * std::exp(-t * 40.0f) * 1.5f;
        return (body + scuff) * envelope(t, 0.001f, 0.05f, length);
    });
}

void grunt(Canvas& c) {
    float length = c.seconds();
    float each = length * 0.28f;
    for (int i = 0; i < 3; ++i) {
        float base = 105.0f - 8.0f * static_cast<float>(i);
        voice(c, static_cast<float>(i) * length * 0.33f, each,
              {base, base * 1.15f, base * 0.9f, 0.3f, 620.0f, 0.55f, 0.0f, 0.0f, 12}, 1.0f,
              51u + static_cast<std::uint32_t>(i));
    }
}

void bleat(Canvas& c) {
    float length = c.seconds();
    voice(c, 0.0f, length, {430.0f, 470.0f, 330.0f, 0.25f, 1100.0f, 0.15f, 0.045f, 7.0f, 9}, 1.0f, 61);
}

void yelp(Canvas& c) {
    float length = c.seconds();
    voice(c, 0.0f, length * 0.3f, {900.0f, 1350.0f, 650.0f, 0.2f, 1800.0f, 0.2f, 0.0f, 0.0f, 6}, 1.0f, 71);
    voice(c, length * 0.42f, length * 0.45f, {800.0f, 1150.0f, 480.0f, 0.2f, 1500.0f, 0.25f, 0.02f, 9.0f, 6}, 0.85f,
          73);
}

void squeal(Canvas& c) {
    float length = c.seconds();
    voice(c, 0.0f, length, {900.0f, 1500.0f, 1050.0f, 0.35f, 2200.0f, 0.3f, 0.03f, 13.0f, 7}, 1.0f, 81);
}

// The rush of air of a leap.
void whoosh(Canvas& c) {
    Noise noise(91);
    BandPass air(0.5f);
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        float u = t / length;
        return air.step(noise.next(), 400.0f + 1600.0f * u) * std::sin(pi * u);
    });
}

// Footsteps: many tiny grains. Snow crunches (dense, mid-pitched grains over a soft thump); grass
// swishes (airy and brief).
void steps(Canvas& c, std::uint32_t seed, int grains, float spread, float lo, float hi, float thumpLevel) {
    Noise noise(seed), place(seed + 1);
    float length = c.seconds();
    for (int g = 0; g < grains; ++g) {
        float at = spread * std::pow(place.between(0.0f, 1.0f), 1.5f);
        float centre = place.between(lo, hi);
        float grain = place.between(0.002f, 0.006f);
        float level = place.between(0.3f, 1.0f) * (1.0f - at / (spread + 0.05f));
        BandPass band(0.6f);
        c.write(at, grain, [&](float t) {
            return band.step(noise.next(), centre) * level * envelope(t, 0.0005f, grain * 0.6f, grain);
        });
    }
    double phase = 0.0;
    c.write(0.0f, std::min(length, 0.12f), [&](float t) {
        phase += static_cast<double>((70.0f + 40.0f * std::exp(-t * 40.0f)) / rate);
        return sine(phase) * std::exp(-t * 30.0f) * thumpLevel;
    });
}

// ---- weather and ambience ----

// Fills a loop with a noise bed whose two ends are faded into each other with equal power, so the
// join keeps its loudness and has no step.
template <class F>
void seamlessBed(Canvas& c, F&& bed) {
    std::size_t n = c.size();
    std::size_t fade = std::min<std::size_t>(n / 4, static_cast<std::size_t>(rate * 0.5f));
    std::vector<float> raw(n + fade);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = bed(static_cast<float>(i) / rate);
    for (std::size_t i = 0; i < n; ++i) {
        float x = raw[i];
        if (i < fade) {
            float w = static_cast<float>(i) / static_cast<float>(fade);
            x = raw[i] * std::sin(0.5f * pi * w) + raw[n + i] * std::cos(0.5f * pi * w);
        }
        c.add(static_cast<long>(i), x);
    }
}

// A slow swell that repeats a whole number of times in the loop, so the loop ends where it began.
float swell(float t, float loopSeconds, int cycles, float phase) {
    return 0.5f + 0.5f * std::sin(twoPi * (static_cast<float>(cycles) * t / loopSeconds + phase));
}

void wind(Canvas& c) {
    Noise noise(101);
    BandPass low(0.9f), high(1.2f);
    float seconds = c.seconds();
    seamlessBed(c, [&](float t) {
        float gust = 0.35f + 0.65f * swell(t, seconds, 2, 0.0f) * swell(t, seconds, 5, 0.3f);
        float x = noise.next();
        return (low.step(x, 220.0f + 380.0f * gust) * 0.8f + high.step(x, 900.0f + 600.0f * gust) * 0.25f) *
               (0.3f + gust);
    });
}

// Bird calls: a falling whistle, a quick trill and a two-note call, scattered round the loop.
void birds(Canvas& c, int calls, std::uint32_t seed) {
    Noise place(seed);
    float seconds = c.seconds();
    for (int i = 0; i < calls; ++i) {
        float at = place.between(0.0f, seconds);
        float level = place.between(0.25f, 0.55f);
        int kind = static_cast<int>(place.between(0.0f, 2.99f));
        float base = place.between(2400.0f, 3600.0f);
        double phase = 0.0;
        if (kind == 0) {
            c.write(at, 0.28f, [&](float t) {
                phase += static_cast<double>((base * 1.3f - base * 0.45f * t / 0.28f) / rate);
                return sine(phase) * level * envelope(t, 0.02f, 0.12f, 0.28f);
            });
        } else if (kind == 1) {
            for (int k = 0; k < 6; ++k)
                c.write(at + 0.055f * static_cast<float>(k), 0.04f, [&](float t) {
                    phase += static_cast<double>((base * (1.4f + 0.3f * std::sin(twoPi * 25.0f * t))) / rate);
                    return sine(phase) * level * 0.8f * envelope(t, 0.005f, 0.02f, 0.04f);
                });
        } else {
            c.write(at, 0.16f, [&](float t) {
                phase += static_cast<double>(base * 1.2f / rate);
                return sine(phase) * level * envelope(t, 0.01f, 0.05f, 0.16f);
            });
            c.write(at + 0.2f, 0.22f, [&](float t) {
                phase += static_cast<double>((base * 0.9f - base * 0.2f * t / 0.22f) / rate);
                return sine(phase) * level * envelope(t, 0.01f, 0.08f, 0.22f);
            });
        }
    }
}

void forest(Canvas& c) {
    Noise noise(111);
    BandPass leaves(1.0f);
    float seconds = c.seconds();
    seamlessBed(c, [&](float t) {
        float gust = swell(t, seconds, 3, 0.0f);
        return leaves.step(noise.next(), 350.0f + 300.0f * gust) * (0.12f + 0.1f * gust);
    });
    birds(c, std::max(3, static_cast<int>(seconds * 0.9f)), 113);
}

// Night: crickets chirping in pulses of three, each at its own pitch and pace, over a faint breeze.
void crickets(Canvas& c) {
    Noise noise(121);
    LowPass breeze(300.0f);
    seamlessBed(c, [&](float) { return breeze.step(noise.next()) * 0.25f; });
    struct Cricket {
        float carrier, every, level, offset;
    };
    const Cricket band[] = {
        {4400.0f, 0.62f, 0.35f, 0.13f}, {5050.0f, 0.81f, 0.25f, 0.21f}, {3900.0f, 1.13f, 0.18f, 0.47f}};
    float seconds = c.seconds();
    for (const Cricket& k : band) {
        // Whole chirps per loop, so each cricket keeps its pace across the join.
        float every = seconds / std::max(1.0f, std::round(seconds / k.every));
        for (float at = k.offset; at < seconds + k.offset - 1e-3f; at += every)
            for (int p = 0; p < 3; ++p)
                c.write(at + 0.032f * static_cast<float>(p), 0.016f, [&](float t) {
                    return sine(static_cast<double>(k.carrier * t)) * k.level * envelope(t, 0.003f, 0.006f, 0.016f);
                });
    }
}

void rain(Canvas& c) {
    Noise noise(9), drops(21);
    LowPass hiss(3500.0f), softer(900.0f);
    seamlessBed(c, [&](float) {
        float x = noise.next();
        float drop = drops.next() > 0.9993f ? 0.6f : 0.0f;
        return hiss.step(x) * 0.22f + softer.step(x) * 0.25f + drop;
    });
}

void thunder(Canvas& c) {
    Noise noise(5);
    LowPass deep(120.0f), body(500.0f);
    float length = c.seconds();
    c.write(0.0f, length, [&](float t) {
        float x = noise.next();
        float crack = body.step(x) * std::exp(-t * 6.0f);
        float rumble = deep.step(x) * 3.0f * (0.6f + 0.4f * std::sin(t * 7.0f) * std::sin(t * 2.3f));
        return (crack + rumble) * envelope(t, 0.02f, length * 0.6f, length);
    });
}

// ---- cues ----

void coin(Canvas& c) {
    bell(c, 0.0f, c.seconds(), 14.0f, 0.6f);
    bell(c, 0.07f, c.seconds() - 0.07f, 19.0f, 0.8f);
}

void click(Canvas& c) {
    Noise noise(17);
    BandPass tick(0.8f);
    c.write(0.0f, c.seconds(), [&](float t) {
        float body = sine(static_cast<double>(2300.0f * t)) * 0.6f + tick.step(noise.next(), 3200.0f) * 0.8f;
        return body * std::exp(-t * 140.0f) * envelope(t, 0.0005f, 0.01f, c.seconds());
    });
}

// Level complete: a rising call of brass, a held chord and a bell on top.
void fanfare(Canvas& c) {
    brass(c, 0.0f, 0.16f, 3.0f, 0.5f);
    brass(c, 0.16f, 0.16f, 7.0f, 0.5f);
    brass(c, 0.32f, 0.16f, 10.0f, 0.5f);
    float hold = std::max(0.4f, c.seconds() - 0.55f);
    for (float note : {15.0f, 10.0f, 7.0f, -9.0f}) brass(c, 0.48f, hold, note, 0.4f);
    bell(c, 0.48f, 1.2f, 27.0f, 0.25f);
}

// Failure: brass sinking by half steps onto a dark chord.
void fail(Canvas& c) {
    brass(c, 0.0f, 0.3f, -2.0f, 0.55f);
    brass(c, 0.3f, 0.3f, -3.0f, 0.55f);
    float hold = std::max(0.3f, c.seconds() - 0.62f);
    brass(c, 0.6f, hold, -4.0f, 0.55f);
    pad(c, 0.6f, hold * 0.6f, -16.0f, 0.35f);
    pad(c, 0.6f, hold * 0.6f, -21.0f, 0.35f);
}

// ---- music ----

struct Phrase {
    float beat;  // seconds
    int beats;   // the whole phrase
};

struct MelodyNote {
    float at, length;  // beats
    float semitones;
};

// Runs `play(start, bar)` for every bar of the phrase, with its start in seconds, over as many whole
// phrases as fill the canvas (at least one); `phraseDone(start)` after each phrase's bars.
template <class Bar, class PhraseDone>
void eachBar(Canvas& c, const Phrase& p, std::size_t bars, Bar play, PhraseDone phraseDone) {
    float b = p.beat;
    int repeats = std::max(1, static_cast<int>(std::lround(c.seconds() / (b * static_cast<float>(p.beats)))));
    for (int r = 0; r < repeats; ++r) {
        float phrase = static_cast<float>(r * p.beats) * b;
        for (std::size_t bar = 0; bar < bars; ++bar) play(phrase + static_cast<float>(bar * 4) * b, bar);
        phraseDone(phrase);
    }
}

// The menu theme: calm, in A minor; pad chords, a plucked bass and a bell melody over eight bars.
void menuTheme(Canvas& c, const Phrase& p) {
    const std::vector<std::vector<float>> chords = {{-12, -9, -5}, {-16, -12, -9}, {-14, -9, -5},  {-14, -10, -7},
                                                    {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}, {-17, -13, -10}};
    const float roots[] = {-24, -28, -21, -26, -24, -28, -26, -29};
    const MelodyNote melody[] = {
        {0, 1.5f, 7},  {1.5f, 0.5f, 5}, {2, 1, 3},   {3, 1, 0},      {4, 1.5f, 3},     {5.5f, 0.5f, 5}, {6, 2, 7},
        {8, 1.5f, 10}, {9.5f, 0.5f, 7}, {10, 1, 5},  {11, 1, 3},     {12, 3, 2},       {15, 1, -2},     {16, 1, 0},
        {17, 1, 3},    {18, 1, 7},      {19, 1, 12}, {20, 1.5f, 10}, {21.5f, 0.5f, 7}, {22, 2, 8},      {24, 1, 7},
        {25, 1, 5},    {26, 1, 2},      {27, 1, 5},  {28, 2, 2},     {30, 2, -1}};
    const float b = p.beat;
    eachBar(
        c, p, chords.size(),
        [&](float start, std::size_t bar) {
            for (float note : chords[bar]) pad(c, start, 4.0f * b - 0.2f, note, 0.09f);
            pluck(c, start, 1.6f * b, roots[bar], 0.5f);
            pluck(c, start + 2.0f * b, 1.6f * b, roots[bar] + 7.0f, 0.35f);
        },
        [&](float phrase) {
            for (const MelodyNote& m : melody) bell(c, phrase + m.at * b, m.length * b + 1.0f, m.semitones, 0.22f);
        });
}

// The level music: steadier and brighter, in D dorian; a drum on the beat, plucked arpeggios and a
// walking bass.
void levelMusic(Canvas& c, const Phrase& p) {
    const std::vector<std::vector<float>> chords = {{-7, -4, 0}, {-9, -5, -2}, {-14, -10, -7}, {-7, -4, 0},
                                                    {-7, -4, 0}, {-9, -5, -2}, {-11, -7, -4},  {-9, -5, -2}};
    const float roots[] = {-31, -33, -26, -31, -31, -33, -35, -33};
    const MelodyNote melody[] = {{16, 1, 5}, {17, 0.5f, 3}, {17.5f, 0.5f, 5}, {18, 2, 7}, {20, 1, 3},
                                 {21, 1, 2}, {22, 2, -2},   {24, 1, 0},       {25, 1, 2}, {26, 2, 5},
                                 {28, 1, 3}, {29, 1, 2},    {30, 2, 3}};
    const float b = p.beat;
    eachBar(
        c, p, chords.size(),
        [&](float start, std::size_t bar) {
            for (float note : chords[bar]) pad(c, start, 4.0f * b - 0.2f, note, 0.05f);
            for (int beat = 0; beat < 4; ++beat) {
                float at = start + static_cast<float>(beat) * b;
                drum(c, at, beat % 2 == 0 ? 0.5f : 0.3f);
                pluck(c, at, 0.8f * b, roots[bar] + (beat == 2 ? 7.0f : beat == 3 ? 12.0f : 0.0f), 0.45f);
                for (int half = 0; half < 2; ++half)
                    pluck(c, at + static_cast<float>(half) * 0.5f * b, 0.4f * b,
                          chords[bar][static_cast<std::size_t>(beat + half) % 3] + 12.0f, 0.12f);
            }
        },
        [&](float phrase) {
            for (const MelodyNote& m : melody) pluck(c, phrase + m.at * b, m.length * b, m.semitones, 0.28f);
        });
}

// ---- the recipe table ----

struct Recipe {
    float length;  // seconds, when the clip does not say
    bool loops;
    float peak;  // every sound is scaled to this peak, so recipes sit at known levels
    void (*make)(Canvas&);
    float phrase = 0.0f;  // music: the loop is a whole number of phrases of this many seconds
};

const Phrase menuPhrase{60.0f / 72.0f, 32};
const Phrase levelPhrase{60.0f / 100.0f, 32};

float phraseSeconds(const Phrase& p) { return p.beat * static_cast<float>(p.beats); }

const std::map<std::string, Recipe, std::less<>>& recipes() {
    static const std::map<std::string, Recipe, std::less<>> table{
        {"howl", {2.2f, false, 0.8f, howl}},
        {"growl", {0.9f, false, 0.8f, growl}},
        {"bite", {0.35f, false, 0.9f, bite}},
        {"roar", {1.0f, false, 0.9f, roar}},
        {"thud", {0.4f, false, 0.9f, thud}},
        {"grunt", {0.5f, false, 0.75f, grunt}},
        {"bleat", {0.9f, false, 0.7f, bleat}},
        {"yelp", {0.7f, false, 0.7f, yelp}},
        {"squeal", {0.8f, false, 0.6f, squeal}},
        {"whoosh", {0.35f, false, 0.6f, whoosh}},
        {"step_snow", {0.3f, false, 0.6f, [](Canvas& c) { steps(c, 131, 70, 0.16f, 1200.0f, 3200.0f, 0.5f); }}},
        {"step_grass", {0.25f, false, 0.45f, [](Canvas& c) { steps(c, 141, 45, 0.12f, 2500.0f, 6000.0f, 0.25f); }}},
        {"wind", {8.0f, true, 0.6f, wind}},
        {"forest", {20.0f, true, 0.6f, forest}},
        {"crickets", {6.0f, true, 0.5f, crickets}},
        {"rain", {4.0f, true, 0.6f, rain}},
        {"thunder", {3.0f, false, 0.95f, thunder}},
        {"coin", {0.3f, false, 0.7f, coin}},
        {"fanfare", {2.0f, false, 0.85f, fanfare}},
        {"fail", {1.5f, false, 0.8f, fail}},
        {"click", {0.06f, false, 0.6f, click}},
        {"menu_theme",
         {phraseSeconds(menuPhrase), true, 0.7f, [](Canvas& c) { menuTheme(c, menuPhrase); },
          phraseSeconds(menuPhrase)}},
        {"level_music",
         {phraseSeconds(levelPhrase), true, 0.7f, [](Canvas& c) { levelMusic(c, levelPhrase); },
          phraseSeconds(levelPhrase)}},
    };
    return table;
}

void scaleToPeak(std::vector<float>& s, float target) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    float gain = target / peak;
    for (float& x : s) x = std::clamp(x * gain, -1.0f, 1.0f);
}

}  // namespace

bool SoundSynth::has(std::string_view recipe) { return recipes().contains(recipe); }

bool SoundSynth::loops(std::string_view recipe) {
    auto it = recipes().find(recipe);
    return it != recipes().end() && it->second.loops;
}

std::vector<std::string> SoundSynth::recipeNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

float SoundSynth::naturalLength(std::string_view recipe) {
    auto it = recipes().find(recipe);
    return it == recipes().end() ? 0.0f : it->second.length;
}

std::vector<float> SoundSynth::make(std::string_view recipe, float seconds) {
    auto it = recipes().find(recipe);
    if (it == recipes().end()) return {};
    const Recipe& r = it->second;
    float length = std::min(seconds > 0.0f ? seconds : r.length, 120.0f);
    if (r.phrase > 0.0f) length = r.phrase * std::max(1.0f, std::round(length / r.phrase));
    Canvas canvas(static_cast<std::size_t>(std::max(1L, Canvas::at(length))), r.loops);
    r.make(canvas);
    std::vector<float> samples = canvas.take();
    scaleToPeak(samples, r.peak);
    return samples;
}

}  // namespace fen
