#pragma once
// PlayBindings: which key and which pad button the player gave each play action. The defaults are
// the desktop's usual ones; a player's choice is kept in the store (one key per action and device),
// so it holds across runs. Giving an action a key another action has swaps the two, so no key ever
// does two things and no action is left without one.
//
//   action   key   pad              action   key   pad
//   Jump     J     south            Skill1   1     leftshoulder
//   Attack   F     west             Skill2   2     rightshoulder
//   Run      R     east             Skill3   3     dpleft
//   Pick     E     north            Skill4   4     dpup
//   Pause    Escape start           Skill5   5     dpright
//   Photo    C     back

#include <array>
#include <string>
#include <string_view>

namespace fen {

class PlayBindings {
public:
    enum class Device { Keyboard, Pad };

    static constexpr std::array<std::string_view, 11> actions{"Jump",   "Attack", "Run",    "Pick",   "Pause", "Skill1",
                                                              "Skill2", "Skill3", "Skill4", "Skill5", "Photo"};

    // The key or pad button of an action (by Input's and Gamepad's names); "" for an unknown action.
    static std::string boundTo(Device device, std::string_view action);
    static std::string_view defaultFor(Device device, std::string_view action);
    // Gives the action that key or button; the action that had it takes the action's old one.
    // False (nothing changed) for an unknown action or a name the device does not have.
    static bool rebind(Device device, std::string_view action, std::string_view name);
    // Every action back to its default, on both devices.
    static void resetToDefaults();
};

}  // namespace fen
