/*
 * Feeds made-up mouse events to ScreenInput and counts the voices that start in the mixer, which
 * follows a tap from the hit region through the button to its click cue. SetUp builds a scene with
 * one button, describes its area on the screen by hand and registers a clip; each call of tap then
 * brings its own mixer and input, so no sound or press carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/core/AssetTable.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/input/sdl/ScreenInput.h"
#include "platform/scene/EngineTypes.h"
#include "platform/ui/Button.h"

namespace fen::test {

namespace {

// Device 0 stands for a real mouse; SDL marks mouse events it derives from touches with
// SDL_TOUCH_MOUSEID instead.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A button on the screen, tapped with the mouse, with the mixer on SDL's silent driver listening.
class ScreenInputTest : public ::testing::Test {
protected:
    std::unique_ptr<Runtime> runtime;
    GameObject* object = nullptr;
    Button* button = nullptr;
    std::vector<HitRegion> regions;
    std::unique_ptr<AudioClip> click;

    void SetUp() override {
        registerEngineTypes();
        // Has to be set before a mixer opens the audio device, which happens in tap.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The callback fills in the scene, so object and button stay null until loadScene below
        // has run it.
        runtime = std::make_unique<Runtime>([this](Scene& scene) {
            object = &scene.createRoot("Button");
            button = &object->addComponent<Button>();
        });
        runtime->loadScene(1);
        runtime->frame(1.0f / 64.0f);
        // A tap at (150, 120) falls inside this area and (400, 400) well outside it.
        regions.push_back({{{100, 100}, {200, 150}}, object, 1.0f});
        click = std::make_unique<AudioClip>("TestClick");
        click->synth = "click";
        // Long enough to still sound when a busy machine stalls between the tap and the count.
        click->length = 2.0f;
        // The table takes the clip over and click is empty from here on; the button finds the
        // sound by its name.
        AssetTable::add(std::move(click));
    }

    // Presses at `down` and lets go at `up`; the voices the tap started.
    int tap(glm::vec2 down, glm::vec2 up) {
        SdlAudioBackend mixer(".");
        EXPECT_TRUE(mixer.isOpen());
        AudioSource::setBackend(&mixer);
        ScreenInput input;
        input.handle(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(down.x), static_cast<int>(down.y)), regions,
                     glm::vec2(1.0f), glm::vec2(1280, 720));
        input.handle(mouse(SDL_MOUSEBUTTONUP, static_cast<int>(up.x), static_cast<int>(up.y)), regions, glm::vec2(1.0f),
                     glm::vec2(1280, 720));
        int voices = mixer.voiceCount();
        // The backend is held by pointer and the mixer dies with this function, so it is detached
        // first. The voices are counted before that, while the mixer is still in use.
        AudioSource::setBackend(nullptr);
        return voices;
    }
};

TEST_F(ScreenInputTest, ATappedButtonPlaysItsClickCueUnlessItHasNoneOrDidNotClick) {
    ASSERT_TRUE(button->isClickable());
    struct Case {
        const char* cue;
        bool interactable;
        glm::vec2 up;
        int voices;
    };
    // Only the first case sounds. Each other one changes a single thing: the cue, whether the
    // button reacts, where the press is let go, or a cue name that is not in the table.
    for (const Case& c : {Case{"TestClick", true, {150, 120}, 1}, Case{"", true, {150, 120}, 0},
                          Case{"TestClick", false, {150, 120}, 0}, Case{"TestClick", true, {400, 400}, 0},
                          Case{"NoSuchCue", true, {150, 120}, 0}}) {
        button->clickCue = c.cue;
        button->interactable = c.interactable;
        EXPECT_EQ(tap({150, 120}, c.up), c.voices)
            << c.cue << " interactable " << c.interactable << " up at " << c.up.x;
    }
}

}  // namespace

}  // namespace fen::test
