#pragma once
// Probe: a test component that writes each lifecycle call into a shared journal, so tests can
// check the order the engine delivers them in.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace fen::test {

class Probe : public Component {
public:
    static inline std::vector<std::string> journal;

    std::string label = "probe";
    int counter = 0;
    Ref<GameObject> buddy;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override { note("destroy"); }

    void Bump() { note("Bump" + std::to_string(++counter)); }
    void Say(std::string word) { note("Say " + word); }
    Routine Count(int) { co_return; }

    // A routine that notes each step: "tick0" now, then one every `seconds`.
    Routine Ticker(double seconds) {
        for (int i = 0;; ++i) {
            note("tick" + std::to_string(i));
            co_await WaitForSeconds(seconds);
        }
    }

    void note(const std::string& what) { journal.push_back(label + " " + what); }

    static void reflect(Reflection<Probe>& r) {
        r.field("label", &Probe::label)
            .field("counter", &Probe::counter)
            .field("buddy", &Probe::buddy)
            .method("Bump", &Probe::Bump)
            .method("Say", &Probe::Say);
    }
};

}  // namespace fen::test
