/*
 * Drives each setting from one table row with its key, default, allowed values and display style.
 * A read goes from the key to its row, then to the step nearest the stored number; raise() and
 * lower() move from that step, write the new value and call apply(). apply() reads back through
 * value(), so the engine receives allowed values even when the store holds something else.
 */
#include "game/state/PlayerSettings.h"

#include <algorithm>
#include <cstdlib>

#include "game/state/ProgressKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"

namespace fen {

namespace {

enum class Look { Number, Percent, Switch, Rate };

struct Setting {
    std::string_view key;
    int fallback;
    // The allowed values, lowest first (a switch: 0 and 1).
    std::vector<int> steps;
    // Also decides wrapping: Switch and Rate go round, the others stop at their ends.
    Look look;
};

// Includes high only when whole steps reach it, and step must be positive or the loop would not
// end; range(80, 150, 5) gives 15 values.
std::vector<int> range(int low, int high, int step) {
    std::vector<int> all;
    for (int v = low; v <= high; v += step) all.push_back(v);
    return all;
}

const std::vector<Setting>& table() {
    // Row order is the order keys() returns. The list does not change once built, so the pointers
    // from find() stay valid.
    static const std::vector<Setting> settings{
        {keys::MusicVolume, defaults::MusicVolume, range(0, 100, 10), Look::Number},
        {keys::EffectsVolume, defaults::EffectsVolume, range(0, 100, 10), Look::Number},
        {keys::FullScreen, defaults::FullScreen, {0, 1}, Look::Switch},
        {keys::VSync, defaults::VSync, {0, 1}, Look::Switch},
        {keys::FrameCap, defaults::FrameCap, {30, 60, 120, 0}, Look::Rate},
        {keys::UiScale, defaults::UiScale, range(80, 150, 5), Look::Percent},
        {keys::LookSensitivity, defaults::LookSensitivity, range(25, 300, 25), Look::Percent},
        {keys::InvertLook, defaults::InvertLook, {0, 1}, Look::Switch},
        {keys::Rumble, defaults::Rumble, {0, 1}, Look::Switch},
    };
    return settings;
}

const Setting* find(std::string_view key) {
    for (const Setting& s : table())
        if (s.key == key) return &s;
    return nullptr;
}

// The index of the allowed value nearest the stored one.
std::size_t stepOf(const Setting& s) {
    int stored = Prefs::getInt(s.key, s.fallback);
    // The strict comparison leaves a tie on the earlier step: with tens, 85 is 5 away from both 80
    // and 90 and reads as 80, while 87 reads as 90.
    std::size_t best = 0;
    for (std::size_t i = 1; i < s.steps.size(); ++i)
        if (std::abs(s.steps[i] - stored) < std::abs(s.steps[best] - stored)) best = i;
    return best;
}

void store(const Setting& s, std::size_t step) {
    // The write must come first, because apply() rereads the store.
    Prefs::setInt(s.key, s.steps[step]);
    PlayerSettings::apply();
}

}  // namespace

const std::vector<std::string_view>& PlayerSettings::keys() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> names;
        for (const Setting& s : table()) names.push_back(s.key);
        return names;
    }();
    return all;
}

int PlayerSettings::value(std::string_view key) {
    const Setting* s = find(key);
    return s ? s->steps[stepOf(*s)] : 0;
}

std::string PlayerSettings::shown(std::string_view key) {
    const Setting* s = find(key);
    if (!s) return {};
    int v = value(key);
    switch (s->look) {
        case Look::Switch: return v ? "On" : "Off";
        case Look::Percent: return std::to_string(v) + " %";
        case Look::Rate: return v ? std::to_string(v) : "None";
        case Look::Number: break;
    }
    return std::to_string(v);
}

void PlayerSettings::raise(std::string_view key) {
    const Setting* s = find(key);
    if (!s) return;
    std::size_t step = stepOf(*s);
    bool goesRound = s->look == Look::Switch || s->look == Look::Rate;
    // From 120 the frame cap moves to 0, its last step, and the next raise wraps to 30; a volume
    // at 100 stays there and nothing is stored.
    if (step + 1 < s->steps.size())
        store(*s, step + 1);
    else if (goesRound)
        store(*s, 0);
}

void PlayerSettings::lower(std::string_view key) {
    const Setting* s = find(key);
    if (!s) return;
    std::size_t step = stepOf(*s);
    bool goesRound = s->look == Look::Switch || s->look == Look::Rate;
    if (step > 0)
        store(*s, step - 1);
    else if (goesRound)
        store(*s, s->steps.size() - 1);
}

void PlayerSettings::apply() {
    // Before ::, name lookup skips functions, so keys:: means the namespace here and not the
    // member keys().
    AudioSource::setMusicVolume(static_cast<float>(value(keys::MusicVolume)) / 100.0f);
    AudioSource::setEffectsVolume(static_cast<float>(value(keys::EffectsVolume)) / 100.0f);
    Input::setLookSensitivity(static_cast<float>(value(keys::LookSensitivity)) / 100.0f);
    Input::setInvertLook(value(keys::InvertLook) != 0);
    Canvas::setUiScale(static_cast<float>(value(keys::UiScale)) / 100.0f);
}

}  // namespace fen
