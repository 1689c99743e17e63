// The window under a real X server (xvfb-run in the test run): a world built in code is drawn, saved
// as a PNG, and the mouse presses the screen's button and drags its joystick as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/render/ImageFile.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EngineTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/window/display/TestWorld.h"

namespace fen::test {

namespace {

// Pixels that differ clearly from the image's first pixel: a blank frame has none.
double shareOfDetail(const RgbaImage& image) {
    // Four bytes a pixel. The colour channels' distances are summed, so with a first pixel of
    // (100, 150, 200) a pixel of (110, 160, 210) gives 30 and does not count, while one step more
    // does.
    std::size_t differing = 0, count = image.rgba.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(int(image.rgba[i * 4 + c]) - int(image.rgba[c]));
        if (d > 30) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(count);
}

// The share of pixels that differ clearly between two images, judged by red and green alone. A
// change of 10 in red and 15 in green makes 25 and counts; 10 and 14 does not. Images of unequal
// size count as wholly different.
double difference(const RgbaImage& a, const RgbaImage& b) {
    if (a.rgba.size() != b.rgba.size()) return 1.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::abs(int(a.rgba[i]) - int(b.rgba[i])) + std::abs(int(a.rgba[i + 1]) - int(b.rgba[i + 1])) > 24)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

// Queues a left-button mouse event in window pixels, y from the top. Nothing reacts until the next
// pollEvents, so several calls in a row reach the game in one frame. `dx` and `dy` are used for
// motion alone; any other type is taken as a button event.
void mouse(Uint32 type, int x, int y, int dx = 0, int dy = 0) {
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

// Each test gets a fresh world, runtime and window, already three frames old. Member order
// matters: `folder` is read from `scratch`, and `world` comes before `runtime` because the
// runtime's scene builder uses it and the scene points at its materials.
class WindowTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path();
    TestWorld world;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowPresenter> presenter;

    void SetUp() override {
        if (!WindowPresenter::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        registerEngineTypes();
        Log::setEcho(false);
        // Time and input are static state shared by all tests in the process, so what an earlier
        // test left, such as a stopped clock, must be cleared before the runtime starts.
        Time::reset();
        Input::reset();
        runtime = std::make_unique<Runtime>([this](Scene& s) { world.build(s, 40, 12, false); });
        presenter = std::make_unique<WindowPresenter>(WindowPresenter::Options{1280, 720, false});
        runtime->setRenderStep([this] { presenter->present(); });
        runtime->loadScene(1);
        frames(3);
    }
    void TearDown() override {
        // This runs even when SetUp skipped, hence the null check. The render step is taken away
        // first because it calls the presenter, which goes next.
        if (runtime) runtime->setRenderStep({});
        presenter.reset();
        runtime.reset();
        Log::setEcho(true);
    }
    // Events are polled before each frame, so input queued by mouse() acts in the very next one.
    // The step is a fixed 1/60 second, which keeps results independent of the machine's speed.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            presenter->pollEvents(true);
            runtime->frame(1.0f / 60.0f);
        }
    }
    // Saves the window as a PNG and reads it back, so the file writing is tested along with the
    // drawing. An empty string from saveScreenshot means success. The name must differ between
    // shots whose files are to be kept.
    RgbaImage shot(const std::string& name) {
        auto file = folder / name;
        EXPECT_EQ(presenter->saveScreenshot(file), "");
        // FENHOLLOW_SHOTS=DIR keeps a copy, to look at what the test saw.
        if (const char* keep = std::getenv("FENHOLLOW_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        auto image = ImageFile::read(file);
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbaImage{});
    }
    // The result is dereferenced at once, so the name must be one that the built world contains.
    GameObject& object(const char* name) { return *runtime->activeScene()->findRoot(name); }
    GameObject& onCanvas(const char* name) { return *object("Canvas").findChild(name); }
};

TEST_F(WindowTest, DrawsTheWorldAndTheScreensIntoAScreenshot) {
    RgbaImage day = shot("day.png");
    ASSERT_EQ(day.width, 1280);
    ASSERT_EQ(day.height, 720);
    EXPECT_GT(shareOfDetail(day), 0.2);
    // The world holds 70 props: 40 trees, 10 rocks, 12 animals, 5 coins, the terrain, the wolf and
    // the flag. The bound leaves room for those out of view.
    EXPECT_GT(presenter->meshesDrawn(), 30);

    // The sky material's name makes it a night sky: the picture changes a great deal.
    Material night("SkyNight");
    night.color = {0.05f, 0.06f, 0.15f, 1.0f};
    RenderSettings::setSkybox(&night);
    frames(2);
    EXPECT_GT(difference(day, shot("night.png")), 0.3);
}

TEST_F(WindowTest, TheMousePressesTheButtonUnlessACoverLiesOverIt) {
    auto& sound = *onCanvas("PauseBtn").getComponent<AudioSource>();
    // The button's centre: 80 in from the right edge of 1280 and 60 down. Press and release arrive
    // in the same frame and must still make a click.
    mouse(SDL_MOUSEBUTTONDOWN, 1200, 60);
    mouse(SDL_MOUSEBUTTONUP, 1200, 60);
    frames(1);
    EXPECT_EQ(sound.playCount(), 1);

    // Released elsewhere: no click.
    mouse(SDL_MOUSEBUTTONDOWN, 1200, 60);
    mouse(SDL_MOUSEBUTTONUP, 600, 400);
    frames(1);
    EXPECT_EQ(sound.playCount(), 1);

    // The cover gets a frame of its own before the press, so it is in place when the events come.
    // The count is a running total: staying at 1 means no new click.
    onCanvas("Cover").setActive(true);
    frames(1);
    mouse(SDL_MOUSEBUTTONDOWN, 1200, 60);
    mouse(SDL_MOUSEBUTTONUP, 1200, 60);
    frames(1);
    EXPECT_EQ(sound.playCount(), 1);
}

TEST_F(WindowTest, ALockOverADisabledButtonHidesTheButtonsLabel) {
    GameObject& button = onCanvas("PauseBtn");
    GameObject& lock = button.createChild("Lock");
    auto& rect = lock.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& cover = lock.addComponent<Image>();
    cover.sprite = "lock";
    cover.color = {0.05f, 0.06f, 0.08f, 1.0f};
    button.getComponent<Button>()->interactable = false;
    frames(2);

    // The middle of the button, where its label "Pause" is written, clear of the lock's corner icon.
    RgbaImage image = shot("locked.png");
    // The lock's brightest channel is 0.08, about 20 of 255, so a label showing through would push
    // the maximum past the limit. Alpha is left out, as an opaque pixel would have 255 there. The
    // area lies inside the button, which spans x 1140 to 1260 and y 25 to 95.
    int brightest = 0;
    for (int y = 50; y < 72; ++y)
        for (int x = 1165; x < 1230; ++x)
            for (int c = 0; c < 3; ++c)
                brightest = std::max(
                    brightest,
                    int(image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + std::size_t(c)]));
    EXPECT_LT(brightest, 60);
}

TEST_F(WindowTest, ADragOnTheJoystickMovesTheStickAndReleaseCentresIt) {
    auto& stick = *onCanvas("Joystick").getComponent<OnScreenJoystick>();
    // The joystick's centre sits at (160, 720 - 160) pixels at the reference size.
    mouse(SDL_MOUSEBUTTONDOWN, 160, 560);
    // A drag of 100 pixels is half the joystick's width of 200, which is a full push to the right.
    mouse(SDL_MOUSEMOTION, 260, 560, 100, 0);
    frames(1);
    EXPECT_TRUE(stick.isPressed());
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 0.01f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 0.01f);
    mouse(SDL_MOUSEBUTTONUP, 260, 560);
    frames(1);
    EXPECT_FALSE(stick.isPressed());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
}

// The screens are drawn into a kept layer and laid over the world: a see-through shape must blend
// with the world exactly as drawn straight over it, follow every change of the screens, and lie over
// a world that changed under screens that did not.
TEST_F(WindowTest, AHalfSeeThroughShapeBlendsWithTheWorldAndFollowsEveryChange) {
    // With game time stopped the world holds still, so shots taken frames apart can be compared at
    // one pixel.
    Time::setTimeScale(0.0f);
    GameObject& tint = object("Canvas").createChild("Tint");
    auto& area = tint.addComponent<RectTransform>();
    // The shape covers x 512 to 768 and y 288 to 432, so the sampled pixel (640, 360) is its
    // centre.
    area.anchorMin = {0.4f, 0.4f};
    area.anchorMax = {0.6f, 0.6f};
    area.sizeDelta = {0, 0};
    auto& image = tint.addComponent<Image>();
    image.color = {1.0f, 0.0f, 0.0f, 0.5f};
    auto pixel = [](const RgbaImage& shot) {
        const std::size_t at = (std::size_t(360) * std::size_t(shot.width) + 640) * 4;
        return glm::ivec3(shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]);
    };
    auto expectHalfOver = [&](glm::vec3 colour, glm::ivec3 world, glm::ivec3 seen, const char* what) {
        // At alpha 0.5 the result is the mean of shape and world. Red over a world pixel of (100,
        // 150, 200) should give (177.5, 75, 100), give or take 3 for rounding.
        glm::vec3 expected = (colour * 255.0f + glm::vec3(world)) * 0.5f;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], expected[c], 3.0) << what << ", channel " << c;
    };

    tint.setActive(false);
    frames(1);
    glm::ivec3 day = pixel(shot("bare.png"));
    tint.setActive(true);
    frames(2);
    expectHalfOver({1, 0, 0}, day, pixel(shot("red.png")), "red over the world");
    image.color = {0.0f, 0.0f, 1.0f, 0.5f};
    frames(2);
    expectHalfOver({0, 0, 1}, day, pixel(shot("blue.png")), "the same shape turned blue");

    // The world changes under the same screens.
    Material night("SkyNight");
    night.color = {0.05f, 0.06f, 0.15f, 1.0f};
    RenderSettings::setSkybox(&night);
    frames(2);
    // The shot with the shape comes first this time: the screens have not changed since the blue
    // shot, so just the world beneath them is new.
    glm::ivec3 overNight = pixel(shot("blue-night.png"));
    tint.setActive(false);
    frames(2);
    glm::ivec3 bareNight = pixel(shot("bare-night.png"));
    // Without a real change in the world, the check below would prove nothing about a kept layer
    // over a new world.
    EXPECT_NE(bareNight, day);
    expectHalfOver({0, 0, 1}, bareNight, overNight, "blue over the night");
}

TEST_F(WindowTest, ADragOnFreeGroundTurnsTheCamera) {
    // This point is clear of the button, the bars and the joystick, so the drag falls to the
    // camera.
    mouse(SDL_MOUSEBUTTONDOWN, 700, 400);
    mouse(SDL_MOUSEMOTION, 750, 380, 50, -20);
    presenter->pollEvents(true);
    EXPECT_GT(Input::getAxis("Mouse X"), 0.0f);
    // Moving up the screen is negative in window pixels, here -20, but positive on the axis.
    EXPECT_GT(Input::getAxis("Mouse Y"), 0.0f);
    mouse(SDL_MOUSEBUTTONUP, 750, 380);
    // The axes hold the movement of the latest poll alone, so a poll without motion brings them
    // back to zero.
    presenter->pollEvents(true);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
}

}  // namespace

}  // namespace fen::test
