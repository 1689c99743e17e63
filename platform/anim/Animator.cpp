/*
 * Holds named bools and play counts, and pushes bool changes to the events that watch them.
 * SetBool, onEnable, onDisable and watch all go through tell, which joins the bool with the
 * animator's liveness, so an event hears false from an animator that is not live.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvent.h"

namespace fen {

Animator::~Animator() {
    // Clears each event's hooked flag, so that its next update looks for an animator again.
    for (const Watcher& w : watchers)
        if (AnimationEvent* event = w.event.get()) event->animatorGone();
}

void Animator::awake() {
    // try_emplace leaves a bool that was set before awake as it is.
    for (const auto& name : parameters) values.try_emplace(name, false);
}

void Animator::onEnable() {
    for (const Watcher& w : watchers) tell(w);
}

void Animator::onDisable() {
    for (const Watcher& w : watchers) tell(w);
}

void Animator::SetBool(const std::string& name, bool value) {
    auto [it, added] = values.try_emplace(name, value);
    // A name seen for the first time still tells its watchers, even when the value is false.
    if (!added && it->second == value) return;
    it->second = value;
    for (const Watcher& w : watchers)
        if (w.name == name) tell(w);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() && it->second;
}

void Animator::Play(const std::string& state) { ++plays[state]; }

unsigned Animator::playCount(std::string_view state) const {
    auto it = plays.find(state);
    return it != plays.end() ? it->second : 0u;
}

bool Animator::hasParameter(std::string_view name) const { return values.contains(name); }

void Animator::watch(const std::string& name, AnimationEvent& event) {
    // Entries whose event is gone are dropped here.
    std::erase_if(watchers, [](const Watcher& w) { return !w.event; });
    watchers.push_back({name, Ref<AnimationEvent>(&event)});
    tell(watchers.back());
}

void Animator::unwatch(const AnimationEvent& event) {
    std::erase_if(watchers, [&](const Watcher& w) { return !w.event || w.event.refersTo(&event); });
}

void Animator::tell(const Watcher& watcher) const {
    if (AnimationEvent* event = watcher.event.get()) event->animatorSays(isLive() && GetBool(watcher.name));
}

void Animator::reflect(Reflection<Animator>& r) {
    r.field("parameters", &Animator::parameters).method("Play", &Animator::Play);
}

}  // namespace fen
