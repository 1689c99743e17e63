/*
 * Keeps each source's play state and count, and forwards starts and stops to one shared back end
 * if there is one. State changes before the back end is called, so counts and isPlaying work in
 * silence too. The volumes live here rather than in the back end, and a list of live sources, kept
 * by constructor and destructor, serves clearPlayCounts.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/AssetTable.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

AudioBackend* backend = nullptr;
float music = 1.0f;
float effects = 1.0f;

// Every live source, so the play counts can be cleared together.
std::vector<AudioSource*>& sources() {
    // Built on first use, so a source constructed during static initialisation already finds it.
    static std::vector<AudioSource*> list;
    return list;
}

}  // namespace

void AudioSource::setBackend(AudioBackend* b) {
    backend = b;
    if (!backend) return;
    // A new back end has not heard the earlier volume calls, so both are sent again.
    backend->setMusicVolume(music);
    backend->setEffectsVolume(effects);
}

void AudioSource::setMusicVolume(float volume) {
    music = std::clamp(volume, 0.0f, 1.0f);
    if (backend) backend->setMusicVolume(music);
}

void AudioSource::setEffectsVolume(float volume) {
    effects = std::clamp(volume, 0.0f, 1.0f);
    if (backend) backend->setEffectsVolume(effects);
}

float AudioSource::musicVolume() { return music; }

float AudioSource::effectsVolume() { return effects; }

bool AudioSource::playCue(std::string_view clipName, float volume) {
    AudioClip* cue = AssetTable::find<AudioClip>(clipName);
    if (!cue) return false;
    if (backend) backend->playOnce(*cue, std::clamp(volume, 0.0f, 1.0f));
    // True means the clip exists, even if no back end played it.
    return true;
}

void AudioSource::clearPlayCounts() {
    for (AudioSource* s : sources()) s->plays = 0;
}

AudioSource::AudioSource() { sources().push_back(this); }

AudioSource::~AudioSource() { std::erase(sources(), this); }

void AudioSource::onEnable() {
    if (playOnAwake) Play();
}

void AudioSource::onDisable() { Stop(); }

void AudioSource::Play() {
    // Like a speaker that is switched off, a source that is not live plays nothing.
    if (!isLive()) return;
    // A restart while already playing counts as another play.
    ++plays;
    playing = true;
    startedAt = Time::time();
    if (backend) backend->play(*this);
}

void AudioSource::Stop() {
    // A clip that ran out still has `playing` set, so its first Stop reaches the back end and
    // later ones do not.
    if (!playing) return;
    playing = false;
    if (backend) backend->stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing) return false;
    if (loop) return true;
    float length = clip ? clip->length : 0.0f;
    // The end is worked out from the clock: a clip of length 1 started at 10 is playing at 10.9
    // but not at 11. Without a clip the length is 0, so a source that does not loop reports false
    // at once.
    return Time::time() - startedAt < length;
}

void AudioSource::reflect(Reflection<AudioSource>& r) {
    r.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .readOnly<bool>("isPlaying", &AudioSource::isPlaying)
        .readOnly<int>("playCount", &AudioSource::playCount)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop);
}

}  // namespace fen
