#pragma once
// AudioSource: plays its clip on request. Every play is counted (the console reads the counts);
// a sound back end, when one is attached, makes it audible.

#include <cstddef>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class AudioBackend;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    int playCount() const { return plays; }

    void onEnable() override;
    void onDisable() override;

    // The back end every source plays through (none: silent); the window attaches one.
    static void setBackend(AudioBackend* backend);
    // The player's music and effects volumes (0..1, both 1 at first), kept across back ends.
    static void setMusicVolume(float volume);
    static void setEffectsVolume(float volume);
    static float musicVolume();
    static float effectsVolume();
    // Plays the library clip of that name once, as an effect of no source (a button's click); false
    // when there is no such clip.
    static bool playCue(std::string_view clipName, float volume = 1.0f);
    // Forgets every source's plays (the console's log.clear).
    static void clearPlayCounts();

    static void reflect(Reflection<AudioSource>& r);

private:
    int plays = 0;
    double startedAt = -1.0;
    bool playing = false;
};

}  // namespace fen
