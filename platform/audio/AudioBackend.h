#pragma once
// AudioBackend: what makes sources audible. The engine has none by default (headless, console).
// Music and effects are mixed at their own volumes (0..1), each on top of the source's own volume.

namespace fen {

class AudioClip;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    // A one-shot effect that belongs to no source (a button's click).
    virtual void playOnce(const AudioClip& clip, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace fen
