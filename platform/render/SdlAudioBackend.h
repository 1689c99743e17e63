#pragma once
// SdlAudioBackend: makes the audio sources audible through SDL audio. Each play starts a voice of
// the source's clip (made by the synthesiser from its recipe, or read from a WAV file in the sounds
// folder, once per clip) at the source's volume; looping sources repeat until stopped; a stop ends
// the source's voices. The mixing runs on SDL's audio thread; the voice list is shared under SDL's
// device lock. Without an audio device it stays silent and says so once.

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace fen {

class AudioClip;

class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(std::filesystem::path soundsFolder);
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;

    bool isOpen() const { return device != 0; }
    // Voices sounding now (for tests).
    std::size_t voiceCount();

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        const AudioSource* source;  // a key only; never read on the audio thread
        Samples samples;
        std::size_t position;
        float volume;
        bool loop;
    };

    Samples samplesOf(const AudioClip& clip);
    Samples readFile(const std::filesystem::path& file);
    static void callback(void* self, Uint8* stream, int length);
    void mix(float* out, int frames);

    std::filesystem::path folder;
    SDL_AudioDeviceID device = 0;
    int channels = 2;
    std::map<std::string, Samples> clips;
    std::vector<Voice> voices;
};

}  // namespace fen
