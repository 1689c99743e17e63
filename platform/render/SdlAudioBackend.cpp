/*
 * Plays clips by mixing voices in SDL's audio callback. play finds or makes a clip's mono samples,
 * then adds a voice; the callback adds up the voices and drops those that have ended. The game's
 * calls and the callback share `voices`, so play, stop and voiceCount touch it only with the
 * device locked. Without a device they do nothing, and the game runs on silently.
 */
#include "platform/render/SdlAudioBackend.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioSource.h"
#include "platform/render/SoundSynth.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

constexpr std::size_t maxVoices = 32;

}  // namespace

SdlAudioBackend::SdlAudioBackend(std::filesystem::path soundsFolder) : folder(std::move(soundsFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = SoundSynth::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::callback;
    wanted.userdata = this;
    // Only the channel count may differ from what was asked; SDL converts the rest, so mix can
    // rely on floats at SoundSynth's rate.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device) {
        Log::warning(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Must be set before the device is unpaused, since the callback divides by it.
    channels = got.channels;
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Without a device the constructor has already undone its own set-up. Closing comes first, so
    // that no callback runs while the members are destroyed.
    if (!device) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Null means the file could not be loaded; a failed conversion gives an empty list instead.
SdlAudioBackend::Samples SdlAudioBackend::readFile(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        Log::warning("Cannot read the sound " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, SoundSynth::sampleRate);
    std::vector<float> samples;
    // Flushing makes the stream hand over the samples its resampler still holds back, so the
    // clip's end is not lost.
    if (stream && SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

SdlAudioBackend::Samples SdlAudioBackend::samplesOf(const AudioClip& clip) {
    std::string key = clip.file.empty() ? clip.synth + "#" + std::to_string(clip.length) : "file:" + clip.file;
    auto it = clips.find(key);
    if (it != clips.end()) return it->second;
    Samples samples;
    if (!clip.file.empty()) samples = readFile(folder / clip.file);
    // An unreadable file falls back to the synth. The result is stored under the file's key, so
    // the file is not tried again on each play.
    if (!samples) samples = std::make_shared<const std::vector<float>>(SoundSynth::make(clip.synth, clip.length));
    clips.emplace(key, samples);
    return samples;
}

void SdlAudioBackend::play(const AudioSource& source) {
    if (!device || !source.clip) return;
    // Done before locking, so loading a file does not hold up the callback.
    Samples samples = samplesOf(*source.clip);
    if (!samples || samples->empty()) return;
    Voice voice{&source, samples, 0, std::clamp(source.volume, 0.0f, 1.0f), source.loop};
    SDL_LockAudioDevice(device);
    // A looping source plays one voice; playing it again restarts it.
    if (voice.loop) std::erase_if(voices, [&](const Voice& v) { return v.source == &source; });
    // Voices stand in the order they started, so the one dropped at the limit is the oldest, even
    // if it loops.
    if (voices.size() >= maxVoices) voices.erase(voices.begin());
    voices.push_back(std::move(voice));
    SDL_UnlockAudioDevice(device);
}

void SdlAudioBackend::stop(const AudioSource& source) {
    if (!device) return;
    SDL_LockAudioDevice(device);
    // Ends all of the source's voices, including one-shot sounds that overlap.
    std::erase_if(voices, [&](const Voice& v) { return v.source == &source; });
    SDL_UnlockAudioDevice(device);
}

std::size_t SdlAudioBackend::voiceCount() {
    if (!device) return 0;
    SDL_LockAudioDevice(device);
    std::size_t n = voices.size();
    SDL_UnlockAudioDevice(device);
    return n;
}

void SdlAudioBackend::callback(void* self, Uint8* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // From bytes to frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
    backend->mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)) / backend->channels);
}

// Runs on the audio thread while SDL holds the device lock, so it takes none itself.
void SdlAudioBackend::mix(float* out, int frames) {
    std::memset(out, 0, static_cast<std::size_t>(frames) * channels * sizeof(float));
    for (Voice& v : voices) {
        const std::vector<float>& s = *v.samples;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                // Reading on from 0 needs at least one sample; play turns empty clips away.
                v.position = 0;
            }
            float x = s[v.position++] * v.volume;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += x;
        }
    }
    // Erased after the loop, because removing a voice while iterating would invalidate the
    // iterators.
    std::erase_if(voices, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
    // Voices at full volume can add up to more than 1, so the sum is limited once all are in.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace fen
