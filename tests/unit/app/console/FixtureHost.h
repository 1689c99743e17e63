#pragma once
// FixtureHost: a script host whose scenes are built in code (every build index gets the fixture
// scene below), with its own store in a scratch folder and its own services.
//
// The fixture scene:
//   /Canvas
//     /Hud              /HealthText (Text "95 / 100"), /Bar (Image, fill 0.7)
//     /Panel (inactive) /OkBtn (Button: ConsoleProbe.Bump on /Game)
//   /Game               ConsoleProbe (hud -> /Canvas/Hud, text -> HealthText's Text,
//                       items -> [/Canvas/Hud, /Canvas/Panel], numbers -> [10, 20, 30])
//   /Coins              /Coin0 (tag Coin, inactive), /Coin1 (tag Coin), /Coin2 (tag Coin)
//   /Family Cub
//   /Stick              OnScreenJoystick

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/console/context/ScriptHost.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/StoreLinks.h"

namespace fen::test {

class FixtureHost : public ScriptHost {
public:
    explicit FixtureHost(const std::filesystem::path& dataFolder);

    Runtime& runtime() override { return engine; }
    PrefsStore& prefs() override { return *store; }
    AdService& ads() override { return adService; }
    AnalyticsService& analytics() override { return analyticsService; }
    StoreLinks& links() override { return storeLinks; }
    void frame(float seconds) override { engine.frame(seconds); }

    static void buildScene(Scene& scene);

private:
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;
    AdService adService;
    AnalyticsService analyticsService;
    StoreLinks storeLinks;
    Runtime engine;
};

}  // namespace fen::test
