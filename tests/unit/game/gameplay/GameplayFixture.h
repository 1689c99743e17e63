#pragma once
// A gameplay scene built in code around one controller, with a fresh preferences store: the
// controller, a level holder with `levelCount` levels (each with a LevelHandler, an opening set and
// a target group of `targetCount` targets) and a wolf to play them. Dialogs, texts and the rest of
// the play screen are left out; tests that want them add them in `extra`.

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/LevelHandler.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {

class GameplayFixture : public StoreFixture {
protected:
    GameplayHandlerScript* game = nullptr;

    void SetUp() override {
        Services::analytics().reset();
        Services::ads().reset();
        StoreFixture::SetUp();
    }

    // Loads the scene; `extra` runs while it is built, after the controller and levels exist.
    void loadLevels(int levelCount, int targetCount, std::function<void(Scene&)> extra = {}) {
        loadBuilt([=, this](Scene& s) {
            game = &s.createRoot("GameManager").addComponent<GameplayHandlerScript>();
            GameObject& levels = s.createRoot("Levels");
            GameObject& wolf = s.createRoot("Wolf");
            for (int n = 1; n <= levelCount; ++n) {
                GameObject& level = levels.createChild("Level " + std::to_string(n));
                level.setActive(false);
                level.createChild("Opening");
                GameObject& targets = level.createChild("Targets");
                for (int t = 0; t < targetCount; ++t) targets.createChild("Target");
                LevelHandler& handler = level.addComponent<LevelHandler>();
                handler.playerType = PlayerType::Wolf;
                handler.playerSpawnPosition = &level.createChild("SpawnPoint");
            }
            game->LevelsObject = &levels;
            game->Wolf = &wolf;
            if (extra) extra(s);
        });
    }
};

}  // namespace fen::test
