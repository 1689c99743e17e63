// The player's display settings on a real SDL window under Xvfb: full screen, vsync and the frame
// cap follow the settings' steps at once, the window opens where and as large as it was left in
// the last run on the same data folder, and a name typed into the focused field (SDL text input
// events, as a keyboard sends them) becomes the player's name.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/session/GameSession.h"
#include "app/window/DisplaySettings.h"
#include "app/window/FramePacer.h"
#include "app/window/WindowOptions.h"
#include "game/state/PlayerSettings.h"
#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiHitMap.h"

namespace fen::test {
namespace {

constexpr float step = 1.0f / 60.0f;

class DisplaySettingsTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WindowPresenter> presenter;
    std::unique_ptr<DisplaySettings> display;

    void SetUp() override {
        if (!WindowPresenter::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    void TearDown() override { close(); }

    // One run of the game on the test's data folder, opened as the window runner opens it.
    void open(WindowOptions asked = {}) {
        session = std::make_unique<GameSession>(GameSession::Options{folder.path(), false, false});
        asked.dataFolder = folder.path();
        WindowOptions opened = DisplaySettings::remembered(asked);
        presenter =
            std::make_unique<WindowPresenter>(WindowPresenter::Options{opened.width, opened.height, opened.fullscreen});
        session->runtime().setRenderStep([this] { presenter->present(); });
        display = std::make_unique<DisplaySettings>(presenter->windowHandle());
    }
    void close() {
        if (!session) return;
        session->runtime().setRenderStep({});
        display.reset();
        presenter.reset();
        session->close();
        session.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            presenter->pollEvents(true);
            session->play(step);
            display->apply();
        }
    }
    SDL_Window* window() const { return presenter->windowHandle(); }
    glm::ivec2 size() const {
        glm::ivec2 s;
        SDL_GetWindowSize(window(), &s.x, &s.y);
        return s;
    }
    glm::ivec2 place() const {
        glm::ivec2 p;
        SDL_GetWindowPosition(window(), &p.x, &p.y);
        return p;
    }
    // A click of the left button at the middle of `object`, where the screens put it.
    void click(const GameObject& object) {
        UiHitMap map;
        map.build(glm::vec2(size()));
        ASSERT_TRUE(map.reachable(object)) << object.path();
        glm::vec2 at = map.boxOf(object)->centre();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<int>(at.x);
            e.button.y = size().y - static_cast<int>(at.y);
            SDL_PushEvent(&e);
            frames(1);
        }
        frames(1);
    }
    bool fullScreen() const {
        return (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
};

TEST_F(DisplaySettingsTest, FullScreenSwitchesAtOnceAndHoldsForTheNextRun) {
    open();
    frames(3);
    ASSERT_FALSE(fullScreen());
    PlayerSettings::raise(keys::FullScreen);
    frames(10);
    EXPECT_TRUE(fullScreen());
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window()), &desktop), 0);
    EXPECT_EQ(size(), glm::ivec2(desktop.w, desktop.h));
    close();

    open();
    frames(3);
    EXPECT_TRUE(fullScreen()) << "a run after one left in full screen opens in full screen";
    PlayerSettings::lower(keys::FullScreen);
    frames(10);
    EXPECT_FALSE(fullScreen());
    // The full-screen size is never taken for the window's own.
    EXPECT_EQ(Prefs::getInt(keys::WindowWidth, 0) == desktop.w, false);
    close();

    open();
    frames(3);
    EXPECT_FALSE(fullScreen());
    EXPECT_EQ(size(), glm::ivec2(1280, 720));
}

// Xvfb's GL has no swap control (every swap interval is refused), so there the window's swap
// interval is only checked where the driver takes one.
TEST_F(DisplaySettingsTest, VsyncFollowsTheSettingAtOnceAndHoldsForTheNextRun) {
    open();
    frames(2);
    const bool swapControl = SDL_GL_GetSwapInterval() != 0;
    EXPECT_TRUE(display->vsyncOn()) << "on by default";
    PlayerSettings::lower(keys::VSync);
    frames(2);
    EXPECT_FALSE(display->vsyncOn());
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    close();

    open();
    EXPECT_FALSE(display->vsyncOn()) << "the next run opens with vsync off";
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    PlayerSettings::raise(keys::VSync);
    frames(2);
    EXPECT_TRUE(display->vsyncOn());
    // Adaptive or plain, whichever the driver has.
    if (swapControl) {
        EXPECT_NE(SDL_GL_GetSwapInterval(), 0);
    }
}

// Each step of the frame cap paces the real window: no more frames drawn in a stretch of time than
// the cap allows (a busy machine only draws fewer), and with none the pacer never waits.
TEST_F(DisplaySettingsTest, TheFrameCapPacesTheWindowAtEachStep) {
    open();
    PlayerSettings::lower(keys::VSync);
    frames(2);
    using Clock = FramePacer::Clock;
    const std::chrono::milliseconds stretch(500);
    for (int cap : {30, 60, 120, 0}) {
        while (display->frameCap() != cap) {
            PlayerSettings::raise(keys::FrameCap);
            frames(1);
        }
        FramePacer pacer;
        pacer.setCap(display->frameCap());
        int drawn = 0;
        Clock::time_point start = Clock::now(), due = start;
        while (Clock::now() - start < stretch) {
            frames(1);
            ++drawn;
            due = pacer.nextFrame(due, Clock::now(), {});
            std::this_thread::sleep_until(due);
        }
        if (cap == 0) {
            Clock::time_point now = Clock::now();
            EXPECT_EQ(pacer.nextFrame(now, now, {}), now);
            continue;
        }
        double allowed = cap * std::chrono::duration<double>(stretch).count();
        EXPECT_LE(drawn, allowed + 2) << "a cap of " << cap;
        EXPECT_GE(drawn, 3) << "a cap of " << cap;
    }
}

TEST_F(DisplaySettingsTest, TheWindowOpensWhereAndAsLargeAsItWasLeft) {
    open();
    frames(2);
    SDL_SetWindowSize(window(), 1000, 600);
    SDL_SetWindowPosition(window(), 200, 150);
    frames(10);
    ASSERT_EQ(size(), glm::ivec2(1000, 600));
    ASSERT_EQ(place(), glm::ivec2(200, 150));
    close();

    open();
    frames(3);
    EXPECT_EQ(size(), glm::ivec2(1000, 600));
    EXPECT_EQ(place(), glm::ivec2(200, 150));
    // A place off every screen (a monitor since unplugged, say) is not taken up.
    Prefs::setInt(keys::WindowX, 9000);
    close();

    // A size on the command line holds for its run.
    WindowOptions asked;
    asked.width = 800;
    asked.height = 500;
    asked.sizeGiven = true;
    open(asked);
    frames(3);
    EXPECT_EQ(size(), glm::ivec2(800, 500));
    EXPECT_LT(place().x, 1920);
}

TEST_F(DisplaySettingsTest, ANameTypedIntoTheFocusedFieldBecomesThePlayersName) {
    open();
    Prefs::setInt(keys::MainMenuAnim, 1);
    Prefs::setInt(keys::Tutorial, 1);
    session->runtime().loadScene(Runtime::mainMenuScene);
    frames(5);
    Scene& menu = *session->runtime().activeScene();
    // The reward calendar comes first; the name dialog waits for it.
    click(*menu.findByPath("/Canvas/CalendarDialog/CloseBtn"));
    GameObject* field = menu.findByPath("/Canvas/NameDialog/NameField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->activeInHierarchy()) << "a new player is asked for a name";
    click(*field);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "a focused field takes text";
    for (const char* typed : {"Lu", "n", "x"}) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, typed, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.state = SDL_PRESSED;
    back.key.keysym.sym = SDLK_BACKSPACE;
    back.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&back);
    frames(2);
    SDL_Event a{};
    a.type = SDL_TEXTINPUT;
    SDL_strlcpy(a.text.text, "a", sizeof a.text.text);
    SDL_PushEvent(&a);
    frames(2);
    EXPECT_EQ(field->getComponent<InputField>()->text(), "Luna");
    click(*menu.findByPath("/Canvas/NameDialog/FlagBtn2"));
    click(*menu.findByPath("/Canvas/NameDialog/OkBtn"));
    EXPECT_EQ(Prefs::getString(keys::Name, ""), "Luna");
}

}  // namespace
}  // namespace fen::test
