#include "platform/anim/Animator.h"

namespace fen {

void Animator::awake() {
    for (const auto& name : parameters) values.try_emplace(name, false);
}

void Animator::SetBool(const std::string& name, bool value) { values[name] = value; }

bool Animator::GetBool(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() && it->second;
}

const bool* Animator::findBool(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() ? &it->second : nullptr;
}

void Animator::Play(const std::string& state) { ++plays[state]; }

unsigned Animator::playCount(std::string_view state) const {
    auto it = plays.find(state);
    return it != plays.end() ? it->second : 0u;
}

bool Animator::hasParameter(std::string_view name) const { return values.contains(name); }

void Animator::reflect(Reflection<Animator>& r) { r.field("parameters", &Animator::parameters).method("Play", &Animator::Play); }

}  // namespace fen
