// What a herd costs to draw: a 1280x720 window on a field with a herd of one kind of animal in view
// (all of one build and coat, so they share their draws), and, as the reference measured in the same
// run, the same field with the herd hidden. Rounds alternate between the two; the medians of the
// rounds' frame times are printed, and the herd's share per animal. A measurement to read, not a test.
// Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/herd_fps [animals] [quality] [rounds] [seconds per round]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EngineTypes.h"

namespace {

using namespace fen;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Field {
    Material sky{"SkyDay"}, grass{"Grass"}, coat{"DeerTawny"};
    int animals = 100;

    // The herd stands in rows across the view, each animal a little turned from the next.
    void build(Scene& scene) {
        sky.color = {0.5f, 0.7f, 0.95f, 1.0f};
        grass.color = {0.4f, 0.62f, 0.3f, 1.0f};
        coat.color = {0.6f, 0.4f, 0.25f, 1.0f};
        RenderSettings::setSkybox(&sky);
        GameObject& sun = scene.createRoot("Sun");
        sun.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
        sun.addComponent<Light>();
        GameObject& ground = scene.createRoot("terrain");
        ground.transform().setLocalScale({200.0f, 1.0f, 200.0f});
        auto& g = ground.addComponent<Renderer>();
        g.mesh = "terrain";
        g.material = &grass;
        GameObject& herd = scene.createRoot("Herd");
        int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(animals))));
        for (int i = 0; i < animals; ++i) {
            GameObject& deer = herd.createChild("deer");
            float x = (static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) * 0.5f) * 1.6f;
            deer.transform().setLocalPosition({x, 0.0f, 4.0f + static_cast<float>(i / perRow) * 2.0f});
            deer.transform().setEulerAngles({0.0f, static_cast<float>(i) * 37.0f, 0.0f});
            auto& r = deer.addComponent<Renderer>();
            r.mesh = "deer";
            r.material = &coat;
        }
        GameObject& camera = scene.createRoot("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().setLocalPosition({0.0f, 6.0f, -6.0f});
        camera.transform().lookAt({0.0f, 0.0f, 4.0f + static_cast<float>(perRow)});
        camera.addComponent<Camera>();
    }
};

// The median frame time (ms) over `seconds` of frames after a few to settle.
double frameMs(Runtime& runtime, WindowPresenter& presenter, double seconds) {
    for (int i = 0; i < 5; ++i) {
        presenter.pollEvents(false);
        runtime.frame(1.0f / 60.0f);
    }
    std::vector<double> times;
    auto start = std::chrono::steady_clock::now(), last = start;
    while (std::chrono::duration<double>(last - start).count() < seconds) {
        presenter.pollEvents(false);
        runtime.frame(1.0f / 60.0f);
        auto now = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    Field field;
    field.animals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    int quality = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 3) : 3;
    int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    double seconds = argc > 4 ? std::max(0.2, std::atof(argv[4])) : 2.0;
    if (!WindowPresenter::displayAvailable()) {
        std::fprintf(stderr, "herd_fps: no display\n");
        return 1;
    }
    registerEngineTypes();
    Log::setEcho(false);
    Time::reset();
    QualitySettings::setQualityLevel(quality);
    Runtime runtime([&](Scene& s) { field.build(s); });
    WindowPresenter presenter({1280, 720, false});
    runtime.setRenderStep([&] { presenter.present(); });
    runtime.loadScene(Runtime::gameplayScene);
    runtime.frame(1.0f / 60.0f);
    GameObject* herd = runtime.activeScene()->findRoot("Herd");
    std::vector<double> withHerd, without;
    for (int r = 0; r < rounds; ++r) {
        herd->setActive(true);
        withHerd.push_back(frameMs(runtime, presenter, seconds));
        herd->setActive(false);
        without.push_back(frameMs(runtime, presenter, seconds));
    }
    runtime.setRenderStep({});
    double a = median(withHerd), b = median(without);
    std::printf("%d animals, quality %d, %d rounds of %.1f s\n", field.animals, quality, rounds, seconds);
    std::printf("herd_frame_ms_median=%.2f field_frame_ms_median=%.2f herd_ms_per_animal=%.4f\n", a, b,
                (a - b) / field.animals);
    return 0;
}
