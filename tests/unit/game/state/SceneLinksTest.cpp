/*
 * Runs menu and shop components that have one reference left unset, and checks that the gap is
 * logged a single time while the remaining work still happens. A case builds its component inside
 * a freshly loaded scene and hands back the call to make, which the loop then runs twice. The
 * outcome is read from two places: the preference store and raw pointers to the scene's objects
 * that the build step leaves in the test's local variables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/daily/RealTimeScript.h"
#include "game/menus/CarSelectionScript.h"
#include "game/menus/EnterNameAndFlagScript.h"
#include "game/menus/MainMenuScript.h"
#include "game/state/ProgressKeys.h"
#include "game/state/TextFormat.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/InputField.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

// Components whose scene left one reference unset: the call names the gap once, however often it
// runs, and does the rest of its work.
class SceneLinksTest : public StoreFixture {
protected:
    struct Case {
        const char* what;
        // Builds the component without the reference and gives back the call to make.
        std::function<std::function<void()>(Scene&)> build;
        const char* reported;
        // Whether the rest of the call was done, after two calls.
        std::function<bool()> carriedOn;
    };

    // Passing active = false lets a case prove that the call itself switched the object on.
    static GameObject& object(Scene& s, const std::string& name, bool active = true) {
        GameObject& o = s.createRoot(name);
        o.setActive(active);
        return o;
    }
    static Text& text(Scene& s, const std::string& name) { return s.createRoot(name).addComponent<Text>(); }
};

TEST_F(SceneLinksTest, AMissingReferenceIsNamedOnceAndTheCallGoesOn) {
    // Filled in by the build lambdas and read by the carriedOn ones. They are declared before the
    // table because both capture them by reference, and they point into the scene loaded for the
    // current case.
    Text* shownLevel = nullptr;
    Text* shownHealth = nullptr;
    GameObject* buyButton = nullptr;
    Text* price = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* collectedNotice = nullptr;
    const Case cases[] = {
        {"an upgrade without its price text still charges, levels up and shows the rest",
         [&](Scene& s) {
             Prefs::setInt(keys::Cash, 1000);
             auto& menu = s.createRoot("Menu").addComponent<MainMenuScript>();
             menu.HealthAttributeText = shownLevel = &text(s, "HealthAttributeText");
             menu.HealthTextStats = shownHealth = &text(s, "HealthTextStats");
             // The pointer is copied into the closure because the local reference is gone by the
             // time the call runs.
             return std::function<void()>([m = &menu] { m->HealthAttributeBtnClicked(); });
         },
         "MainMenuScript: the scene does not set HealthAmount",
         [&] {
             // Two purchases cost 100 and then 120, leaving 780 of the 1000, and the two levels
             // add 20 health each, hence the 40.
             return Prefs::getInt(keys::Cash, 0) == 1000 - 100 - 120 &&
                    Prefs::getInt(keys::HealthAttribute, 0) == defaults::HealthAttribute + 2 &&
                    shownLevel->text == formatNumber(defaults::HealthAttribute + 2) &&
                    shownHealth->text == formatNumber(defaults::HealthGameplay + 40.0f);
         }},
        {"the sound switch without its music still shows and stores the choice",
         [&](Scene& s) {
             auto& menu = s.createRoot("Menu").addComponent<MainMenuScript>();
             menu.SoundOff = soundOff = &object(s, "SoundOff");
             return std::function<void()>([m = &menu] { m->SelectSound(1); });
         },
         "MainMenuScript: the scene does not set MainenuSound",
         [&] { return soundOff->activeSelf() && Prefs::getInt(keys::Sound, 0) == 1; }},
        {"a wolf not owned without its lock still shows its buy control and price",
         [&](Scene& s) {
             auto& shop = s.createRoot("Shop").addComponent<CarSelectionScript>();
             shop.WolfPrices = {0, 2500, 5000, 7500, 10000};
             shop.BuyButton = buyButton = &object(s, "BuyButton", false);
             shop.VehiclePriceText = price = &text(s, "VehiclePriceText");
             // Wolf numbers start at 1 while the price list starts at 0, so number 3 is priced by
             // WolfPrices[2], which is 5000.
             return std::function<void()>([shop = &shop] { shop->BusStatus(3); });
         },
         "CarSelectionScript: the scene does not set Locked",
         [&] { return buyButton->activeSelf() && price->text == formatNumber(5000); }},
        {"a calendar payout without its cash text still pays and shows the notice",
         [&](Scene& s) {
             auto& calendar = s.createRoot("Calendar").addComponent<RealTimeScript>();
             calendar.Collected = collectedNotice = &object(s, "Collected", false);
             // Both calls pay, 40 + 40 = 80, so the missing text must not cut the payout short.
             return std::function<void()>([calendar = &calendar] { calendar->AddCash(40); });
         },
         "RealTimeScript: the scene does not set UserCash",
         [&] { return Prefs::getInt(keys::Cash, 0) == 80 && collectedNotice->activeSelf(); }},
        {"the name dialog without the menu still stores the name and flag",
         [&](Scene& s) {
             auto& dialog = s.createRoot("NameDialog").addComponent<EnterNameAndFlagScript>();
             // The dialog's field takes the object that carries the InputField component, not the
             // component itself.
             GameObject& typed = object(s, "InputField");
             typed.addComponent<InputField>().setText("Asha");
             dialog.InputField = &typed;
             dialog.Flags = {&object(s, "Flag 0"), &object(s, "Flag 1"), &object(s, "Flag 2")};
             return std::function<void()>([dialog = &dialog] {
                 dialog->EnterNamesFlags(2);
                 dialog->OkBtnClicked();
             });
         },
         "EnterNameAndFlagScript: the scene does not set Handler",
         [&] {
             return Prefs::getString(keys::Name, "") == "Asha" && Prefs::getInt(keys::Flag, 0) == 2 &&
                    Prefs::getInt(keys::Tutorial, 0) == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing comes before the build, since a build may write starting values such as the
        // 1000 cash, and old log lines would spoil the count.
        store->clear();
        Log::clear();
        std::function<void()> call;
        loadBuilt([&](Scene& s) { call = c.build(s); });
        call();
        call();
        // The count is taken after two more frames, so a report repeated during updates would show
        // as well.
        frames(2);
        EXPECT_EQ(Log::count(c.reported), 1u);
        EXPECT_TRUE(c.carriedOn());
    }
}

}  // namespace
}  // namespace fen::test
