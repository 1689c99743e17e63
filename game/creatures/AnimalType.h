#pragma once
// AnimalType: the species of a hunted animal, stored as its number (0 Rabbit ... 7 Pig), and the
// species table every animal takes its tag, stats, kill counter and sounds from when it is enabled.

#include <string>
#include <string_view>
#include <vector>

#include "game/creatures/AudioManager.h"

namespace fen {

enum class AnimalType { Rabbit, Fox, Deer, Ibex, Sheep, Bear, Moose, Pig };
const std::vector<std::string>& enumNames(AnimalType);

struct Species {
    std::string_view tag;
    float health;
    // Health lost per hit of the player.
    float defense;
    // Damage of one bite to the player.
    float attackPower;
    // The kill counter in the store; empty for sheep and moose.
    std::string_view killKey;
    // Whether a kill refreshes the quest board at once (the species its tasks count).
    bool refreshesQuests;
    // The death cue of the shared sound holder, or none.
    Ref<AudioSource> AudioManager::*deathSound;
    // What the gameplay controller's AttackingAnimal reads while this species fights; empty leaves it.
    std::string_view attackerName;
};

// The species row, or nullptr for a value outside the table (bad scene data).
const Species* speciesOf(AnimalType type);

}  // namespace fen
