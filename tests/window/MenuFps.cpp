// Frames per second of the main menu at quality 3 in a 1280x720 window, with its 3D backdrop (the
// chosen land, the pack, the drifting camera) and, as the reference measured in the same run, with
// the backdrop hidden behind the flat canvas background. Rounds alternate between the two; the
// medians are printed. A measurement to read, not a test. Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/menu_fps [rounds] [seconds per round]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session/GameSession.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/ScratchFolder.h"

namespace {

using namespace fen;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void setShown(Scene& scene, const char* path, bool shown) {
    if (GameObject* object = scene.findByPath(path)) object->setActive(shown);
}

double framesPerSecond(GameSession& session, WindowPresenter& presenter, double seconds) {
    for (int i = 0; i < 10; ++i) {
        presenter.pollEvents(false);
        session.frame(1.0f / 60.0f);
    }
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    double elapsed = 0.0;
    while (elapsed < seconds) {
        presenter.pollEvents(false);
        session.frame(1.0f / 60.0f);
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return frames / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    if (!WindowPresenter::displayAvailable()) {
        std::fprintf(stderr, "menu_fps: no display\n");
        return 1;
    }
    ScratchFolder scratch;
    const std::filesystem::path data = scratch.path() / "data";
    {
        GameSession session({data, false, false});
        // A returning player at high quality: no intro, no first-run dialogs.
        Prefs::setInt("MainMenuAnim", 1);
        Prefs::setInt("Tutorial", 1);
        Prefs::setInt("Quality", 3);
        Prefs::setString("Name", "Luna");
        WindowPresenter presenter({1280, 720, false});
        session.runtime().setRenderStep([&] { presenter.present(); });
        session.runtime().loadScene(Runtime::mainMenuScene);
        session.frame(1.0f / 60.0f);
        Scene& menu = *session.runtime().activeScene();
        setShown(menu, "/Canvas/CalendarDialog", false);

        std::vector<double> withBackdrop, flat;
        int backdropMeshes = 0;
        for (int r = 0; r < rounds; ++r) {
            for (bool backdrop : {true, false}) {
                setShown(menu, "/MenuScenery", backdrop);
                setShown(menu, "/WolfStage", backdrop);
                setShown(menu, "/Canvas/Background", !backdrop);
                (backdrop ? withBackdrop : flat).push_back(framesPerSecond(session, presenter, seconds));
                if (backdrop) backdropMeshes = presenter.meshesDrawn();
            }
        }
        std::printf(
            "menu at quality 3, %dx%d, %d rounds of %.1f s: with its 3D backdrop %.1f fps (median), "
            "flat background (reference) %.1f fps (median); the backdrop draws %d meshes\n",
            presenter.frameSize().x, presenter.frameSize().y, rounds, seconds, median(withBackdrop), median(flat),
            backdropMeshes);
        session.runtime().setRenderStep({});
    }
    return 0;
}
