#pragma once
// SdlAudioBackend: makes the audio sources audible through SDL2_mixer. Each clip becomes one mixer
// chunk, made once (by the synthesiser from its recipe, or read from its WAV or OGG file in the
// sounds folder); each play takes a mixer channel at the source's volume times the music or the
// effects volume; looping sources repeat until stopped, and playing one again restarts it; a stop
// ends the source's channels. When every channel is busy the oldest one-shot gives way. Without an
// audio device it stays silent and says so once.
//
// Sounds are made on a worker thread, so that a long piece (the menu theme) never holds up a frame: a
// play asked for before its sound is ready waits, and starts as soon as it is, unless its source is
// stopped first. The worker touches only this back end's sounds and channels (under its lock), the
// mixer, the cache folder and the log; sources are keys it never reads.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace fen {

class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(std::filesystem::path soundsFolder);
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void playOnce(const AudioClip& clip, float volume) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    bool isOpen() const { return open; }
    // Channels sounding once every sound asked for is made (for tests).
    int voiceCount() const;
    // The mixer volume (0..128) a channel playing this source has once every sound asked for is made,
    // or -1 when none does (for tests).
    int mixerVolumeOf(const AudioSource& source) const;

private:
    struct Sound {
        std::vector<Sint16> frames;  // the synthesiser's samples, as the mixer plays them
        Mix_Chunk* chunk = nullptr;  // none once made: the clip cannot sound
        bool made = false;
    };
    struct Channel {
        const AudioSource* source = nullptr;  // a key only
        float volume = 0.0f;
        bool music = false;
        bool loop = false;
        unsigned long started = 0;
    };

    // What the worker needs of a clip to make its sound.
    struct Recipe {
        Sound* sound;
        std::string name, synth, file;
        float length;
    };
    // A play asked for before its sound was made.
    struct Waiting {
        const Sound* sound;
        Channel settings;
    };

    // The rest run under the lock, except what the worker makes a sound with.
    Sound& soundOf(const AudioClip& clip);
    void startOrWait(const Sound& sound, const Channel& settings);
    void stopSource(const AudioSource& source);
    void makeSounds();
    Mix_Chunk* make(const Recipe& recipe);
    static Mix_Chunk* synthesise(const Recipe& recipe, Sound& sound);
    void settle(std::unique_lock<std::mutex>& lock) const;
    int start(Mix_Chunk* chunk, const Channel& settings);
    int freeChannel() const;
    void applyVolume(int channel);

    std::filesystem::path folder;
    bool open = false;
    mutable std::mutex mutex;
    // Told of every sound made and of the worker's end.
    mutable std::condition_variable changed;
    std::map<std::string, std::unique_ptr<Sound>> sounds;
    std::deque<Recipe> toMake;
    int making = 0;
    std::vector<Waiting> waiting;
    bool quitting = false;
    std::thread worker;
    std::vector<Channel> channels;
    unsigned long plays = 0;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace fen
