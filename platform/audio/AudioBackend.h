#pragma once
// AudioBackend: what makes sources audible. The engine has none by default (headless, console).

namespace fen {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
};

}  // namespace fen
