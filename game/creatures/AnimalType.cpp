/*
 * Holds one constant row per species in the order of the enum, so speciesOf finds a row by the
 * enum's number alone. A row out of step would give an animal another species' stats.
 */
#include "game/creatures/AnimalType.h"

#include <array>

#include "game/state/ProgressKeys.h"

namespace fen {

namespace {

// Health over defense gives the hits to a kill: 100 / 30 takes four for the bear, 100 / 50 two for
// the fox.
const std::array<Species, 8> table{{
    {"Rabbits", 100.0f, 100.0f, 5.0f, keys::RabbitsKilled, true, nullptr, ""},
    {"Fox", 100.0f, 50.0f, 5.0f, keys::FoxKilled, true, &AudioManager::FoxDieSound, "Fox"},
    {"Deer", 100.0f, 50.0f, 5.0f, keys::DeerKilled, true, &AudioManager::DeerDieSound, "Deer"},
    {"Ibex", 100.0f, 50.0f, 5.0f, keys::IbexKilled, true, nullptr, ""},
    {"Sheep", 100.0f, 50.0f, 5.0f, "", false, nullptr, ""},
    {"Bear", 100.0f, 30.0f, 5.0f, keys::BearKilled, false, &AudioManager::BearDieSound, "Bear"},
    {"Moose", 100.0f, 50.0f, 5.0f, "", false, nullptr, ""},
    {"Pig", 100.0f, 50.0f, 5.0f, keys::PigKilled, true, &AudioManager::PigDieSound, "Pig"},
}};

}  // namespace

const std::vector<std::string>& enumNames(AnimalType) {
    static const std::vector<std::string> names{"Rabbit", "Fox", "Deer", "Ibex", "Sheep", "Bear", "Moose", "Pig"};
    return names;
}

const Species* speciesOf(AnimalType type) {
    auto index = static_cast<std::size_t>(static_cast<int>(type));
    return static_cast<int>(type) >= 0 && index < table.size() ? &table[index] : nullptr;
}

}  // namespace fen
