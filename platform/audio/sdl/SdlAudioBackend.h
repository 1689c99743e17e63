#pragma once
// SdlAudioBackend: makes the audio sources audible through SDL2_mixer. Each clip becomes one mixer
// chunk, made once (by the synthesiser from its recipe, or read from its WAV or OGG file in the
// sounds folder); each play takes a mixer channel at the source's volume times the music or the
// effects volume; looping sources repeat until stopped, and playing one again restarts it; a stop
// ends the source's channels. When every channel is busy the oldest one-shot gives way. Without an
// audio device it stays silent and says so once.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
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
    // Channels sounding now (for tests).
    int voiceCount() const;
    // The mixer volume (0..128) a channel playing this source has, or -1 when none does (for tests).
    int mixerVolumeOf(const AudioSource& source) const;

private:
    struct Sound {
        std::vector<Sint16> frames;  // the synthesiser's samples, as the mixer plays them
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        const AudioSource* source = nullptr;  // a key only
        float volume = 0.0f;
        bool music = false;
        bool loop = false;
        unsigned long started = 0;
    };

    Mix_Chunk* chunkOf(const AudioClip& clip);
    Mix_Chunk* synthesise(const AudioClip& clip, Sound& sound);
    int start(Mix_Chunk* chunk, const Channel& settings);
    int freeChannel() const;
    void applyVolume(int channel);

    std::filesystem::path folder;
    bool open = false;
    std::map<std::string, std::unique_ptr<Sound>> sounds;
    std::vector<Channel> channels;
    unsigned long plays = 0;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace fen
