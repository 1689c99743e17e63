/*
 * Checks the opacity a fading image reports once its object is deactivated. The fixture builds one
 * inactive object with a half-second fade; the tests switch it on and off, then ask for the
 * opacity at a moment counted from the current game time.
 */
#include "platform/ui/FadeOnHide.h"

#include <gtest/gtest.h>

#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

class FadeOnHideTest : public RuntimeFixture {
protected:
    GameObject* black = nullptr;
    FadeOnHide* fade = nullptr;

    void SetUp() override {
        RuntimeFixture::SetUp();
        loadBuilt([this](Scene& s) {
            black = &s.createRoot("Canvas").createChild("BlackImg");
            fade = &black->addComponent<FadeOnHide>();
            fade->seconds = 0.5f;
            black->setActive(false);
        });
    }
    // Looks ahead without moving the clock: asked right after hiding, 0.125 s into the 0.5 s fade
    // gives 1 - 0.125 / 0.5 = 0.75.
    float opacityAfter(double seconds) { return fade->opacity(Time::time() + seconds); }
};

TEST_F(FadeOnHideTest, TheImageFadesOnlyAfterItsObjectIsHiddenAndOnlyForItsSeconds) {
    EXPECT_EQ(opacityAfter(0), 0.0f) << "never shown";
    black->setActive(true);
    frames(8);
    EXPECT_EQ(opacityAfter(0), 0.0f) << "shown: the object draws itself";
    black->setActive(false);
    EXPECT_FALSE(black->activeSelf()) << "hidden at once for the game";
    struct Case {
        double after;
        float opacity;
    };
    for (const Case& c : {Case{0.0, 1.0f}, Case{0.125, 0.75f}, Case{0.25, 0.5f}, Case{0.5, 0.0f}, Case{3.0, 0.0f}})
        EXPECT_NEAR(opacityAfter(c.after), c.opacity, 1e-4f) << c.after;
    // Shown again, it is solid again; hidden again, it fades from the start.
    frames(4);
    black->setActive(true);
    EXPECT_EQ(opacityAfter(0), 0.0f);
    black->setActive(false);
    EXPECT_NEAR(opacityAfter(0.25), 0.5f, 1e-4f);
}

TEST_F(FadeOnHideTest, APauseHoldsTheFade) {
    black->setActive(true);
    black->setActive(false);
    Time::setTimeScale(0.0f);
    // Frames still run here, but at time scale 0 they add no game time.
    frames(64);
    EXPECT_NEAR(opacityAfter(0), 1.0f, 1e-4f);
    Time::setTimeScale(1.0f);
    // Sixteen frames use up half the fade, 0.25 s, so a frame is 1/64 s.
    frames(16);
    EXPECT_NEAR(opacityAfter(0), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace fen::test
