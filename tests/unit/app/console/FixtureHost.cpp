/*
 * Builds the scene that console tests run against and hands the same builder to the engine for
 * each scene it loads. Objects are created before the probe and the button that refer to them,
 * because those links take addresses of live objects.
 */
#include "tests/unit/app/console/FixtureHost.h"

#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/unit/app/console/ConsoleProbe.h"

namespace fen::test {

FixtureHost::FixtureHost(const std::filesystem::path& dataFolder)
    : store(PrefsStore::open(dataFolder, diagnostics)), engine([](Scene& scene) { buildScene(scene); }) {}

void FixtureHost::buildScene(Scene& scene) {
    GameObject& canvas = scene.createRoot("Canvas");
    GameObject& hud = canvas.createChild("Hud");
    GameObject& health = hud.createChild("HealthText");
    health.addComponent<Text>().text = "95 / 100";
    hud.createChild("Bar").addComponent<Image>().setFillAmount(0.7f);
    GameObject& panel = canvas.createChild("Panel");
    // OkBtn keeps its own active flag, but is inactive in the hierarchy through this parent, so
    // clicking it is refused until the panel is shown.
    panel.setActive(false);
    GameObject& ok = panel.createChild("OkBtn");

    GameObject& game = scene.createRoot("Game");
    auto& probe = game.addComponent<ConsoleProbe>();
    probe.hud = &hud;
    probe.text = health.getComponent<Text>();
    probe.items = {Ref<GameObject>(&hud), Ref<GameObject>(&panel)};
    probe.numbers = {10, 20, 30};
    // The button finds its target by component and operation name, so both strings must match what
    // the probe registers.
    ok.addComponent<Button>().onClick.push_back(CallBinding{&game, "ConsoleProbe", "Bump", {}});

    GameObject& coins = scene.createRoot("Coins");
    for (int i = 0; i < 3; ++i) {
        GameObject& coin = coins.createChild("Coin" + std::to_string(i));
        coin.tag = "Coin";
        // Coin0 is switched off while Coin1 and Coin2 stay on, so lookups meet both states.
        coin.setActive(i != 0);
    }
    // The space in the name tests names that need quoting.
    scene.createRoot("Family Cub");
    scene.createRoot("Stick").addComponent<OnScreenJoystick>();
}

}  // namespace fen::test
