#pragma once
// AudioManager: the scene's shared holder of sound cues. Gameplay code plays its effects through
// the one live instance; a second holder in the same scene removes its own object. At start the
// background sound's object follows the player's sound setting.

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class AudioManager : public Component {
public:
    static inline AudioManager* instance = nullptr;

    Ref<AudioSource> AtackSound;
    Ref<AudioSource> AngrySound;
    Ref<AudioSource> CompleteSound;
    Ref<AudioSource> FailSound;
    Ref<AudioSource> CoinSound;
    Ref<AudioSource> GPSound;
    Ref<AudioSource> BearAttackSound;
    Ref<AudioSource> DeerAttackSound;
    Ref<AudioSource> FoxAttackSound;
    Ref<AudioSource> PigAttackSound;
    Ref<AudioSource> BearDieSound;
    Ref<AudioSource> DeerDieSound;
    Ref<AudioSource> FoxDieSound;
    Ref<AudioSource> PigDieSound;
    Ref<AudioSource> JumpSound;

    // Plays a cue of the shared holder, e.g. play(&AudioManager::JumpSound); silent when the scene
    // has no holder or the cue is not set, so a missing sound never stops the caller's work.
    static void play(Ref<AudioSource> AudioManager::*cue);

    void awake() override;
    void start() override;
    void onDestroy() override;

    static void reflect(Reflection<AudioManager>& r);
};

}  // namespace fen
