/*
 * Ties the name of each game component to its C++ type, which is how text data such as a scene
 * file can ask for a type that no code mentions directly. The work is one function that runs once
 * per process and hands the types to ComponentRegistry one after another. The headers are all
 * needed here because add is a template instantiated with each concrete class. A new component
 * therefore needs two entries, its include and its add line.
 */
#include "game/registry/GameTypes.h"

#include "game/creatures/AIScript.h"
#include "game/creatures/AgainActiveScript.h"
#include "game/creatures/AnimationEnd.h"
#include "game/creatures/AudioManager.h"
#include "game/creatures/BrenvikInput.h"
#include "game/creatures/CheethaScript.h"
#include "game/creatures/DestroyScript.h"
#include "game/creatures/DisabledParticals.h"
#include "game/creatures/EnabledSkillAgainScript.h"
#include "game/creatures/EnemyScript.h"
#include "game/creatures/FollowScript.h"
#include "game/creatures/Footsteps.h"
#include "game/creatures/InputRow.h"
#include "game/creatures/PlayKeyboard.h"
#include "game/creatures/TutorialJoystick.h"
#include "game/daily/DailyQuestScript.h"
#include "game/daily/RealTimeScript.h"
#include "game/environment/CameraMove.h"
#include "game/environment/NightSkyManager.h"
#include "game/environment/PhotoMode.h"
#include "game/environment/StormManager.h"
#include "game/environment/Terrain.h"
#include "game/environment/TextureChangeScript.h"
#include "game/environment/textureoffset.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/LevelHandler.h"
#include "game/gameplay/ObjectiveCounter.h"
#include "game/gameplay/PlayerHandlerScript.h"
#include "game/gameplay/UpgradeScript.h"
#include "game/gameplay/WaterHandlerScript.h"
#include "game/guidance/FirstRunScript.h"
#include "game/guidance/LevelSelectionScript.h"
#include "game/guidance/TextTyper.h"
#include "game/guidance/TutorialScript.h"
#include "game/menus/BalanceText.h"
#include "game/menus/CarSelectionScript.h"
#include "game/menus/ControlsPanel.h"
#include "game/menus/EnterNameAndFlagScript.h"
#include "game/menus/FloatingNotice.h"
#include "game/menus/LockCover.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/MenuBackdrop.h"
#include "game/menus/OptionsPanel.h"
#include "game/menus/PanelSwitcher.h"
#include "game/menus/TimedEvent.h"
#include "game/minimap/MinimapController.h"
#include "game/minimap/MinimapMarker.h"
#include "game/state/AnalyticsManager.h"
#include "game/state/LoadingScript.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

void registerGameTypes() {
    // The flag lives as long as the process, so every place that loads scenes may call this
    // without knowing whether another did so before.
    static bool done = false;
    if (done) return;
    // Set before the first add, so a call that arrives while registration is under way returns at
    // once and registers nothing twice. It also means the types are complete only when the first
    // call has returned.
    done = true;
    // In each line the string repeats the class name exactly, and the lines follow the order of
    // the includes above, so the two lists can be compared entry by entry. The compiler checks the
    // type but not the string: a mistyped name still builds and only shows when something looks
    // the component up.
    ComponentRegistry::add<AIScript>("AIScript");
    ComponentRegistry::add<AgainActiveScript>("AgainActiveScript");
    ComponentRegistry::add<AnimationEnd>("AnimationEnd");
    ComponentRegistry::add<AudioManager>("AudioManager");
    ComponentRegistry::add<BrenvikInput>("BrenvikInput");
    // The spelling is part of the data format. Correcting a name such as this one or
    // "DisabledParticals" means changing the scene files that use it as well.
    ComponentRegistry::add<CheethaScript>("CheethaScript");
    ComponentRegistry::add<DestroyScript>("DestroyScript");
    ComponentRegistry::add<DisabledParticals>("DisabledParticals");
    ComponentRegistry::add<EnabledSkillAgainScript>("EnabledSkillAgainScript");
    ComponentRegistry::add<EnemyScript>("EnemyScript");
    ComponentRegistry::add<FollowScript>("FollowScript");
    ComponentRegistry::add<Footsteps>("Footsteps");
    ComponentRegistry::add<InputRow>("InputRow");
    ComponentRegistry::add<PlayKeyboard>("PlayKeyboard");
    ComponentRegistry::add<TutorialJoystick>("TutorialJoystick");
    ComponentRegistry::add<DailyQuestScript>("DailyQuestScript");
    ComponentRegistry::add<RealTimeScript>("RealTimeScript");
    ComponentRegistry::add<CameraMove>("CameraMove");
    ComponentRegistry::add<NightSkyManager>("NightSkyManager");
    ComponentRegistry::add<PhotoMode>("PhotoMode");
    ComponentRegistry::add<StormManager>("StormManager");
    ComponentRegistry::add<Terrain>("Terrain");
    ComponentRegistry::add<TextureChangeScript>("TextureChangeScript");
    // The lower-case name is kept for the same reason, matching the class letter for letter.
    ComponentRegistry::add<textureoffset>("textureoffset");
    ComponentRegistry::add<GameplayHandlerScript>("GameplayHandlerScript");
    ComponentRegistry::add<LevelHandler>("LevelHandler");
    ComponentRegistry::add<ObjectiveCounter>("ObjectiveCounter");
    ComponentRegistry::add<PlayerHandlerScript>("PlayerHandlerScript");
    ComponentRegistry::add<UpgradeScript>("UpgradeScript");
    ComponentRegistry::add<WaterHandlerScript>("WaterHandlerScript");
    ComponentRegistry::add<FirstRunScript>("FirstRunScript");
    ComponentRegistry::add<LevelSelectionScript>("LevelSelectionScript");
    ComponentRegistry::add<TextTyper>("TextTyper");
    ComponentRegistry::add<TutorialScript>("TutorialScript");
    // The menu types are also reached through the names their reflect functions give: a click
    // binding refers to "Show" of PanelSwitcher or "Lower" of OptionsPanel, so those strings need
    // the same care as the type names.
    ComponentRegistry::add<BalanceText>("BalanceText");
    ComponentRegistry::add<CarSelectionScript>("CarSelectionScript");
    ComponentRegistry::add<ControlsPanel>("ControlsPanel");
    ComponentRegistry::add<EnterNameAndFlagScript>("EnterNameAndFlagScript");
    ComponentRegistry::add<FloatingNotice>("FloatingNotice");
    ComponentRegistry::add<LockCover>("LockCover");
    ComponentRegistry::add<MainMenuScript>("MainMenuScript");
    ComponentRegistry::add<MenuBackdrop>("MenuBackdrop");
    ComponentRegistry::add<OptionsPanel>("OptionsPanel");
    ComponentRegistry::add<PanelSwitcher>("PanelSwitcher");
    ComponentRegistry::add<TimedEvent>("TimedEvent");
    // The controller offers both fields and the "Follow" operation, while the marker offers only
    // its color and icon.
    ComponentRegistry::add<MinimapController>("MinimapController");
    ComponentRegistry::add<MinimapMarker>("MinimapMarker");
    ComponentRegistry::add<AnalyticsManager>("AnalyticsManager");
    ComponentRegistry::add<LoadingScript>("LoadingScript");
}

}  // namespace fen
