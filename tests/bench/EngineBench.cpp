// Engine figures: the cost of a frame with many idle behaviours and of many scheduled calls
// falling due in one frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {
namespace {

class IdleBehaviour : public Component {
public:
    // Does no work, so the frame figure shows the cost of reaching it.
    void update() override {}
    void Ping() { ++pings; }
    int pings = 0;
    // ScheduledCallsFallingDue passes this same string to invoke; the two must stay equal.
    static void reflect(Reflection<IdleBehaviour>& r) { r.method("Ping", &IdleBehaviour::Ping); }
};

void registerIdle() {
    // Each benchmark run builds its herd anew and comes through here again; the flag keeps the
    // type from being added twice.
    static bool done = false;
    if (!done) ComponentRegistry::add<IdleBehaviour>("IdleBehaviour");
    done = true;
}

// A runtime with one loaded scene of `count` objects, each with one idle behaviour.
std::unique_ptr<Runtime> herdOfIdlers(int count) {
    registerIdle();
    Log::setEcho(false);
    Time::reset();
    auto runtime = std::make_unique<Runtime>([count](Scene& scene) {
        for (int i = 0; i < count; ++i) scene.createRoot("Idle").addComponent<IdleBehaviour>();
    });
    runtime->loadScene(Runtime::gameplayScene);
    // One frame passes before any timed loop starts, which keeps first-frame work out of the
    // figures.
    runtime->frame(1.0f / 60.0f);
    return runtime;
}

void IdleBehavioursFrame(benchmark::State& state) {
    auto runtime = herdOfIdlers(static_cast<int>(state.range(0)));
    for (auto _ : state) runtime->frame(1.0f / 60.0f);
    // Counts behaviours, not frames: with Arg(10000), 50 iterations make 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(IdleBehavioursFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ScheduledCallsFallingDue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto runtime = herdOfIdlers(count);
    Scene& scene = *runtime->activeScene();
    for (auto _ : state) {
        // Scheduling one call per object and the zero-length frame after it run with the clock
        // paused; only the 1/60 s frame below is timed.
        state.PauseTiming();
        for (int i = 0; i < count; ++i) scene.root(i)->components()[0]->invoke("Ping", 0.0f);
        runtime->frame(0.0f);
        state.ResumeTiming();
        runtime->frame(1.0f / 60.0f);
    }
    // One item per scheduled call, so the untimed frame adds none.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ScheduledCallsFallingDue)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
