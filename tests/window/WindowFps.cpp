// Frames per second of the window at each quality level on a heavy world (many trees and animals,
// rain): a measurement to read, not a test. Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/window_fps [seconds per level]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "tests/window/display/TestWorld.h"

int main(int argc, char** argv) {
    using namespace fen;
    double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    if (!WindowPresenter::displayAvailable()) {
        std::fprintf(stderr, "window_fps: no display\n");
        return 1;
    }
    registerEngineTypes();
    test::TestWorld world;
    Runtime runtime([&](Scene& s) { world.build(s, 300, 40, true); });
    WindowPresenter presenter({1280, 720, false});
    runtime.setRenderStep([&] { presenter.present(); });
    runtime.loadScene(1);
    for (int level : {1, 2, 3}) {
        QualitySettings::setQualityLevel(level);
        for (int i = 0; i < 10; ++i) {
            presenter.pollEvents(false);
            runtime.frame(1.0f / 60.0f);
        }
        auto start = std::chrono::steady_clock::now();
        int frames = 0;
        double elapsed = 0.0;
        while (elapsed < seconds) {
            presenter.pollEvents(false);
            runtime.frame(1.0f / 60.0f);
            ++frames;
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::printf("quality %d: %.1f frames per second at %dx%d (%d meshes drawn)\n", level, frames / elapsed,
                    presenter.frameSize().x, presenter.frameSize().y, presenter.meshesDrawn());
    }
    runtime.setRenderStep({});
    return 0;
}
