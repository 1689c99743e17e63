/*
 * Keeps one live holder of sound cues in the static instance: awake claims it, play goes through
 * it and onDestroy gives it up.
 */
#include "game/creatures/AudioManager.h"

#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace fen {

// The cue is a pointer to member, so callers name a sound without holding the instance.
void AudioManager::play(Ref<AudioSource> AudioManager::*cue) {
    if (!instance) return;
    if (AudioSource* source = (instance->*cue).get()) source->Play();
}

void AudioManager::awake() {
    if (instance && instance != this) {
        destroy(gameObject());
        return;
    }
    instance = this;
}

void AudioManager::start() {
    // A duplicate that still reaches start must not switch its own background sound.
    if (instance != this) return;
    // A stored 0 means sound on; with another value the object is inactive.
    if (GPSound) GPSound->gameObject().setActive(Prefs::getInt(keys::Sound, defaults::Sound) == 0);
}

void AudioManager::onDestroy() {
    // A duplicate going away must leave the live holder registered.
    if (instance == this) instance = nullptr;
}

void AudioManager::reflect(Reflection<AudioManager>& r) {
    r.field("AtackSound", &AudioManager::AtackSound)
        .field("AngrySound", &AudioManager::AngrySound)
        .field("CompleteSound", &AudioManager::CompleteSound)
        .field("FailSound", &AudioManager::FailSound)
        .field("CoinSound", &AudioManager::CoinSound)
        .field("GPSound", &AudioManager::GPSound)
        .field("BearAttackSound", &AudioManager::BearAttackSound)
        .field("DeerAttackSound", &AudioManager::DeerAttackSound)
        .field("FoxAttackSound", &AudioManager::FoxAttackSound)
        .field("PigAttackSound", &AudioManager::PigAttackSound)
        .field("BearDieSound", &AudioManager::BearDieSound)
        .field("DeerDieSound", &AudioManager::DeerDieSound)
        .field("FoxDieSound", &AudioManager::FoxDieSound)
        .field("PigDieSound", &AudioManager::PigDieSound)
        .field("JumpSound", &AudioManager::JumpSound);
}

}  // namespace fen
