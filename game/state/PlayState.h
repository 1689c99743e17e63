#pragma once
// PlayState: what the level in play offers the animals, the player's input and the followers. The
// gameplay controller provides it and sets `current` when it wakes (and clears it when it goes), so
// that the creatures reach the level through this page instead of through the controller.
//
// `Move` and `isgamecomplete` are class-wide: they outlive scenes, and an animal leaves `Move` when
// it is disabled.

#include <cstddef>
#include <string_view>

#include "game/state/AiMove.h"
#include "platform/core/GameObject.h"

namespace fen {

class PlayState {
public:
    static inline PlayState* current = nullptr;
    // Raised once a frame while a level runs; the hunted animals take their movement step on it.
    static inline AiMove Move;
    // True once the player has died in the current level run.
    static inline bool isgamecomplete = false;

    // The level's play state: `current`, else the first one of the loaded scene's active objects
    // (one that has not woken yet).
    static PlayState* find();

    virtual ~PlayState() = default;

    // True from the confirmed objective until the level's end.
    virtual bool gameStarted() const = 0;
    virtual void setGameStarted(bool started) = 0;
    virtual GameObject* player() const = 0;
    virtual GameObject* camera() const = 0;
    virtual GameObject* level() const = 0;
    // The cover over skill button `index` while that skill is locked; nullptr past the list.
    virtual GameObject* skillCover(std::size_t index) const = 0;
    // The species whose bite the next damage sounds like.
    virtual void setAttackingAnimal(std::string_view species) = 0;

    // The player's vitals, purse and kill count.
    virtual void DamageCall(float h) = 0;
    virtual void AddHealth(float h) = 0;
    virtual void AddStamina(float s) = 0;
    virtual void AddExperience(float h) = 0;
    virtual void AddCash(int Val) = 0;
    virtual void AddDiamond(int Val) = 0;
    virtual void UpdateKillCount(int val) = 0;

protected:
    PlayState() = default;
    PlayState(const PlayState&) = default;
    PlayState& operator=(const PlayState&) = default;
};

}  // namespace fen
