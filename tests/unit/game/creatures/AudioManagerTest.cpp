/*
 * Checks the scene's sound holder: which one becomes the shared instance, how the stored sound
 * setting affects the background sound, and how a cue is played through a member pointer. Holders
 * are built in code with a background and a jump source, and the attack cue is left unset on
 * purpose.
 */
#include "game/creatures/AudioManager.h"

#include <gtest/gtest.h>

#include "game/state/ProgressKeys.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class AudioManagerTest : public StoreFixture {
protected:
    // A cue holder with its background sound on a child object.
    static AudioManager& addHolder(Scene& s, const char* name) {
        GameObject& object = s.createRoot(name);
        auto& holder = object.addComponent<AudioManager>();
        holder.GPSound = &object.createChild("GPSound").addComponent<AudioSource>();
        holder.JumpSound = &object.createChild("Jump").addComponent<AudioSource>();
        return holder;
    }
};

TEST_F(AudioManagerTest, TheFirstHolderOfASceneWinsAndTheNextSceneTakesOver) {
    Ref<AudioManager> first, second;
    loadBuilt([&](Scene& s) {
        first = &addHolder(s, "Sounds");
        second = &addHolder(s, "MoreSounds");
    });
    frames(1);
    EXPECT_EQ(AudioManager::instance, first.get());
    // The reference turns empty when its object is destroyed, so no dangling pointer is compared
    // here.
    EXPECT_FALSE(second) << "the second holder removes its own object";
    EXPECT_EQ(scene().findRoot("MoreSounds"), nullptr);

    Ref<AudioManager> next;
    loadBuilt([&](Scene& s) { next = &addHolder(s, "Sounds"); }, 2);
    // Loading the next scene destroys the old holder, and the instance has to move on to the new
    // one rather than keep pointing at it.
    EXPECT_FALSE(first);
    EXPECT_EQ(AudioManager::instance, next.get());
}

TEST_F(AudioManagerTest, TheSoundSettingSwitchesTheBackgroundSoundFromTheStart) {
    struct Case {
        bool stored;
        int sound;
        bool backgroundActive;
    };
    // The setting is inverted: 0 or no stored value leaves the background on, and 1 turns it off.
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, true}, Case{true, 1, false}}) {
        store->clear();
        if (c.stored) Prefs::setInt(keys::Sound, c.sound);
        AudioManager* holder = nullptr;
        loadBuilt([&](Scene& s) { holder = &addHolder(s, "Sounds"); });
        EXPECT_EQ(holder->GPSound->gameObject().activeSelf(), c.backgroundActive) << "Sound " << c.sound;
    }
}

TEST_F(AudioManagerTest, PlayingACueIsSilentWithoutAHolderOrWithoutTheCue) {
    // There is no holder yet, so this call is dropped and not kept for later; the count of 1 below
    // comes from the second call alone.
    AudioManager::play(&AudioManager::JumpSound);
    AudioManager* holder = nullptr;
    loadBuilt([&](Scene& s) { holder = &addHolder(s, "Sounds"); });
    AudioManager::play(&AudioManager::JumpSound);
    AudioManager::play(&AudioManager::AtackSound);
    EXPECT_EQ(holder->JumpSound->playCount(), 1);
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace fen::test
