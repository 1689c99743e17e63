#pragma once
// Animator: plays an object's animations from named bool parameters ("Moving", "Attack", "Jump",
// "Dead", ...). The game sets and reads the bools and may play a one-off state; the window shows
// them as the animal's motion. Animation events on the object are told when the bool they watch or
// the animator's own liveness changes, so that they cost nothing while nothing changes.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class AnimationEvent;

class Animator : public Component {
public:
    ~Animator() override;

    // The bool parameters the scene declares, with their starting values.
    std::vector<std::string> parameters;

    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& bools() const { return values; }

    // Plays a one-off state over whatever the bools show ("Hurt": a flinch); the bools are untouched.
    void Play(const std::string& state);
    // How many times a state has been played, so a watcher sees each new play.
    unsigned playCount(std::string_view state) const;

    // From now on `event` hears whether the named bool is true while the animator is live: at once,
    // then at every change. unwatch ends that.
    void watch(const std::string& name, AnimationEvent& event);
    void unwatch(const AnimationEvent& event);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Animator>& r);

private:
    struct Watcher {
        std::string name;
        Ref<AnimationEvent> event;
    };

    void tell(const Watcher& watcher) const;

    std::map<std::string, bool, std::less<>> values;
    std::map<std::string, unsigned, std::less<>> plays;
    std::vector<Watcher> watchers;
};

}  // namespace fen
