/*
 * Turns requests to play clips into SDL2_mixer channels, with the slow making of samples kept off
 * the calling thread. A play looks its clip up in the shared sounds, queueing a recipe for the
 * worker the first time, and then either starts on a channel or joins the waiting list. The worker
 * makes the sound with the lock released, stores the chunk and starts the plays that waited. One
 * mutex guards the queue, the waiting list, the channels and the volumes, and one condition
 * variable carries news both to the worker and to callers waiting for it to settle.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/runtime/CacheFile.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

constexpr int channelCount = 32;

// Clips with equal recipe and length share one sound: "wind" at 2 seconds gives "wind#2.000000".
// The "file:" prefix keeps file clips apart from recipes, and their length plays no part.
std::string keyOf(const AudioClip& clip) {
    return clip.file.empty() ? clip.synth + "#" + std::to_string(clip.length) : "file:" + clip.file;
}

}  // namespace

// A failure undoes what was set up before it and leaves `open` false with no channels, which the
// other calls take as silence.
SdlAudioBackend::SdlAudioBackend(std::filesystem::path soundsFolder) : folder(std::move(soundsFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: the mixer converts for the device, and the synthesised chunks are
    // written in exactly this format.
    if (Mix_OpenAudioDevice(SoundSynth::sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::warning(std::string("No sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    // Sized by what the mixer granted, so an index into `channels` is a valid mixer channel.
    channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(channelCount)));
}

// The worker must be joined before anything is freed, since it may still be making a chunk; a
// sound in progress is finished first. Channels are halted before their chunks go.
SdlAudioBackend::~SdlAudioBackend() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [key, sound] : sounds)
        if (sound->chunk) Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The synthesiser takes a good part of a second for the longer pieces, so what it made is kept in the
// cache folder for the next start.
Mix_Chunk* SdlAudioBackend::synthesise(const Recipe& recipe, Sound& sound) {
    std::string key = "sound " + recipe.synth + "#" + std::to_string(recipe.length);
    std::string name = "sound-" + std::to_string(std::hash<std::string>{}(key)) + ".pcm";
    // A stereo frame takes 4 bytes, so kept data of 4002 bytes is refused and the sound is made
    // afresh.
    if (auto kept = CacheFile::load(name, key); kept && !kept->empty() && kept->size() % (2 * sizeof(Sint16)) == 0) {
        sound.frames.resize(kept->size() / sizeof(Sint16));
        std::memcpy(sound.frames.data(), kept->data(), kept->size());
    } else {
        std::vector<float> mono = SoundSynth::make(recipe.synth, recipe.length);
        if (mono.empty()) {
            Log::warning("The sound clip " + recipe.name + " has no sound");
            return nullptr;
        }
        sound.frames.resize(mono.size() * 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            // Scaling by 32767 keeps 1.0 within 16 bits: 0.5 becomes 16384, and 1.2 is clamped to
            // 32767. Both stereo sides get the same sample.
            auto s = static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
            sound.frames[2 * i] = sound.frames[2 * i + 1] = s;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(sound.frames.data());
        CacheFile::store(name, key, std::vector<std::uint8_t>(bytes, bytes + sound.frames.size() * sizeof(Sint16)));
    }
    // The chunk points into `frames` without copying, so the vector must not be resized or freed
    // while the chunk can play.
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.frames.data()),
                             static_cast<Uint32>(sound.frames.size() * sizeof(Sint16)));
}

Mix_Chunk* SdlAudioBackend::make(const Recipe& recipe) {
    if (recipe.file.empty()) return synthesise(recipe, *recipe.sound);
    std::filesystem::path file = folder / recipe.file;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::warning("Cannot read the sound " + file.string() + ": " + Mix_GetError());
    return chunk;
}

// The worker: makes the sounds in the order they were first asked for and starts the plays that
// waited for each.
void SdlAudioBackend::makeSounds() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return quitting || !toMake.empty(); });
        if (quitting) return;
        Recipe recipe = std::move(toMake.front());
        toMake.pop_front();
        // Counted under the same lock as the pop, so `settle` never sees an empty queue while a
        // sound is still being made.
        ++making;
        lock.unlock();
        Mix_Chunk* chunk = make(recipe);
        lock.lock();
        --making;
        recipe.sound->chunk = chunk;
        recipe.sound->made = true;
        // The waiting plays start before the lock is given back, so whoever wakes from `settle`
        // finds them on their channels. When no chunk was made they are just dropped.
        for (const Waiting& w : waiting)
            if (w.sound == recipe.sound && chunk) start(chunk, w.settings);
        std::erase_if(waiting, [&](const Waiting& w) { return w.sound == recipe.sound; });
        changed.notify_all();
    }
}

// A clip that cannot be made is remembered as silent, so it warns once.
SdlAudioBackend::Sound& SdlAudioBackend::soundOf(const AudioClip& clip) {
    std::string key = keyOf(clip);
    auto it = sounds.find(key);
    if (it != sounds.end()) return *it->second;
    // Each sound sits in its own allocation, so the pointers held by the queue and the waiting
    // list survive later insertions.
    Sound& sound = *sounds.emplace(key, std::make_unique<Sound>()).first->second;
    toMake.push_back({&sound, clip.name, clip.synth, clip.file, clip.length});
    // The thread starts with the first clip asked for and then serves all later ones.
    if (!worker.joinable()) worker = std::thread([this] { makeSounds(); });
    changed.notify_all();
    return sound;
}

// Needs the lock held: otherwise the worker could finish the sound between the test and the push,
// and the play would wait forever.
void SdlAudioBackend::startOrWait(const Sound& sound, const Channel& settings) {
    if (!sound.made)
        waiting.push_back({&sound, settings});
    else if (sound.chunk)
        start(sound.chunk, settings);
}

// The wait releases the caller's lock, which lets the worker finish, and holds it again on return.
void SdlAudioBackend::settle(std::unique_lock<std::mutex>& lock) const {
    changed.wait(lock, [this] { return toMake.empty() && making == 0; });
}

// Prefers an idle channel. With all busy, one-shots started as plays 5 and 9 yield the channel of
// 5; loops are never taken, so when every channel loops the result is -1 and the new play is
// dropped.
int SdlAudioBackend::freeChannel() const {
    int oldest = -1;
    for (int c = 0; c < static_cast<int>(channels.size()); ++c) {
        if (!Mix_Playing(c)) return c;
        const Channel& ch = channels[static_cast<std::size_t>(c)];
        if (!ch.loop && (oldest < 0 || ch.started < channels[static_cast<std::size_t>(oldest)].started)) oldest = c;
    }
    return oldest;
}

int SdlAudioBackend::start(Mix_Chunk* chunk, const Channel& settings) {
    int c = freeChannel();
    if (c < 0) return -1;
    Mix_HaltChannel(c);
    channels[static_cast<std::size_t>(c)] = settings;
    // A running count rather than a time, so no two plays tie for oldest.
    channels[static_cast<std::size_t>(c)].started = ++plays;
    // Set before playing, because the mixer channel still has the volume of its previous sound.
    applyVolume(c);
    return Mix_PlayChannel(c, chunk, settings.loop ? -1 : 0);
}

// A source at 0.5 under an effects volume of 0.5 gives 0.25, which is 32 of the mixer's 128.
void SdlAudioBackend::applyVolume(int c) {
    const Channel& ch = channels[static_cast<std::size_t>(c)];
    float level = ch.volume * (ch.music ? musicVolume : effectsVolume);
    Mix_Volume(c, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::play(const AudioSource& source) {
    if (!open || !source.clip) return;
    std::lock_guard lock(mutex);
    const Sound& sound = soundOf(*source.clip);
    if (sound.made && !sound.chunk) return;
    // Also removes a waiting play of this source, so asking twice before the sound is made starts
    // one loop. One-shots skip this and may overlap.
    if (source.loop) stopSource(source);
    startOrWait(sound, {&source, std::clamp(source.volume, 0.0f, 1.0f), source.clip->music, source.loop, 0});
}

void SdlAudioBackend::playOnce(const AudioClip& clip, float volume) {
    if (!open) return;
    std::lock_guard lock(mutex);
    // Without a source as key, this play cannot be ended by `stop`.
    startOrWait(soundOf(clip), {nullptr, std::clamp(volume, 0.0f, 1.0f), clip.music, false, 0});
}

void SdlAudioBackend::stop(const AudioSource& source) {
    if (!open) return;
    std::lock_guard lock(mutex);
    stopSource(source);
}

// Needs the lock held. Waiting plays go too, or the worker would start them after the stop.
void SdlAudioBackend::stopSource(const AudioSource& source) {
    std::erase_if(waiting, [&](const Waiting& w) { return w.settings.source == &source; });
    for (int c = 0; c < static_cast<int>(channels.size()); ++c) {
        Channel& ch = channels[static_cast<std::size_t>(c)];
        if (ch.source != &source) continue;
        Mix_HaltChannel(c);
        // Clearing the key keeps a later stop from matching this channel again.
        ch.source = nullptr;
    }
}

void SdlAudioBackend::setMusicVolume(float volume) {
    std::lock_guard lock(mutex);
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // Each channel keeps its own volume in `channels`, so sounds already playing follow the new
    // level at once.
    for (int c = 0; c < static_cast<int>(channels.size()); ++c) applyVolume(c);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex);
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (int c = 0; c < static_cast<int>(channels.size()); ++c) applyVolume(c);
}

int SdlAudioBackend::voiceCount() const {
    if (!open) return 0;
    std::unique_lock lock(mutex);
    settle(lock);
    return Mix_Playing(-1);
}

int SdlAudioBackend::mixerVolumeOf(const AudioSource& source) const {
    std::unique_lock lock(mutex);
    settle(lock);
    // A finished channel keeps its source until reused, hence the check that it is still playing.
    for (int c = 0; c < static_cast<int>(channels.size()); ++c)
        if (channels[static_cast<std::size_t>(c)].source == &source && Mix_Playing(c)) return Mix_Volume(c, -1);
    return -1;
}

}  // namespace fen
