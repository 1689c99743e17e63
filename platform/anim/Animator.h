#pragma once
// Animator: plays an object's animations from named bool parameters ("Moving", "Attack", "Jump",
// "Dead", ...). The game sets and reads the bools and may play a one-off state; the window shows
// them as the animal's motion.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Animator : public Component {
public:
    // The bool parameters the scene declares, with their starting values.
    std::vector<std::string> parameters;

    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    // Where a parameter's value lives, for readers that watch it every frame (nullptr if unknown);
    // the address stays valid for the animator's life.
    const bool* findBool(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& bools() const { return values; }

    // Plays a one-off state over whatever the bools show ("Hurt": a flinch); the bools are untouched.
    void Play(const std::string& state);
    // How many times a state has been played, so a watcher sees each new play.
    unsigned playCount(std::string_view state) const;

    void awake() override;

    static void reflect(Reflection<Animator>& r);

private:
    std::map<std::string, bool, std::less<>> values;
    std::map<std::string, unsigned, std::less<>> plays;
};

}  // namespace fen
