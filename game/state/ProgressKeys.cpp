/*
 * Builds store key names from fixed words and a number or action name. The spellings, odd ones
 * included, are part of the saved data: change one and values stored under the old name are no
 * longer found.
 */
#include "game/state/ProgressKeys.h"

namespace fen {

namespace {

// std::to_string gives plain decimal: no leading zeros, no padding.
std::string numbered(std::string_view word, int number, std::string_view tail = {}) {
    std::string key(word);
    key += std::to_string(number);
    key += tail;
    return key;
}

}  // namespace

std::string busStatusKey(int wolf) { return numbered("Bus", wolf, "Status"); }

std::string skillLockedKey(int skill) { return numbered("SkillLocked", skill); }

// Counts from 0, unlike skillLockedKey(): skill 1 has SkillPrice0 but SkillLocked1.
std::string skillPriceKey(int index) { return numbered("SkillPrice", index); }

std::string taskCompletedKey(int task) { return numbered("Task", task, "Completed"); }

std::string calendarSlotKey(int day) { return numbered("click", day, "rewrd"); }

std::string keyBindingKey(std::string_view action) { return "KeyFor" + std::string(action); }

std::string padBindingKey(std::string_view action) { return "PadFor" + std::string(action); }

}  // namespace fen
