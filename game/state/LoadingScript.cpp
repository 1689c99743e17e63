/*
 * Runs the loading display by the clock: the status routine and the per-frame bar share only
 * isloading, which LT() raises at its start and lowers just before it requests the scene. No real
 * progress feeds either of them, because the scene load is not requested until the waits are over.
 */
#include "game/state/LoadingScript.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace fen {

namespace {
constexpr float barFillPerSecond = 0.2f;
}  // namespace

void LoadingScript::start() {
    Services::ads().initialize();
    startCoroutine(LT());
}

void LoadingScript::update() {
    if (!isloading) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: 0.2 a second adds
    // 1.0 in 5 seconds.
    if (Image* bar = progressBar()) bar->setFillAmount(bar->fillAmount() + Time::deltaTime() * barFillPerSecond);
}

Image* LoadingScript::progressBar() const {
    GameObject* holder = gameObject().child(0);
    GameObject* fill = holder ? holder->child(0) : nullptr;
    return fill ? fill->getComponent<Image>() : nullptr;
}

// A missing text is logged and the sequence carries on.
void LoadingScript::showStatus(const char* line) {
    Text* text = LoadingText ? LoadingText->getComponent<Text>() : nullptr;
    if (text)
        text->text = line;
    else
        Log::error("LoadingScript: LoadingText has no text to show \"" + std::string(line) + "\"");
}

Routine LoadingScript::LT() {
    isloading = true;
    showStatus("Collecting Information...");
    co_await WaitForSeconds(3);

    Services::ads().showMediumRectangle(AdPosition::Top);
    showStatus("Loading Assets...");
    co_await WaitForSeconds(2);

    showStatus("Setting Environment...");
    co_await WaitForSeconds(2);

    showStatus("Finalizing Gameplay...");
    // Started without co_await, so both routines wait side by side: this one begins 3 + 2 + 2 = 7
    // seconds in, and its availability check comes at about 8.
    startCoroutine(ShowAppOpenAdWithDelay());
    co_await WaitForSeconds(1);

    showStatus("Load Game...");
    co_await WaitForSeconds(2);

    isloading = false;
    loadScene(Runtime::gameplayScene);
    Services::ads().showBanner(AdPosition::Top);
}

Routine LoadingScript::ShowAppOpenAdWithDelay() {
    co_await WaitForSeconds(1);
    if (Services::ads().isAppOpenAvailable()) Services::ads().showAppOpen();
}

void LoadingScript::reflect(Reflection<LoadingScript>& r) {
    r.field("LoadingText", &LoadingScript::LoadingText)
        .field("isloading", &LoadingScript::isloading)
        .method("LT", &LoadingScript::LT)
        .method("ShowAppOpenAdWithDelay", &LoadingScript::ShowAppOpenAdWithDelay);
}

}  // namespace fen
