/*
 * Checks that the actions have distinct keys and pad buttons, that a rebind keeps them distinct by
 * swapping, and that choices are stored per device. A name the device does not know is refused, or
 * replaced by the default when it is found in the store.
 */
#include "game/state/PlayBindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

using Device = PlayBindings::Device;

class PlayBindingsTest : public StoreFixture {};

// A set drops duplicates, so its size equals the number of actions only when no two of them share
// a name.
std::set<std::string> everyBinding(Device device) {
    std::set<std::string> names;
    for (std::string_view action : PlayBindings::actions) names.insert(PlayBindings::boundTo(device, action));
    return names;
}

TEST_F(PlayBindingsTest, DefaultsAreDistinctOnEachDevice) {
    for (Device device : {Device::Keyboard, Device::Pad})
        EXPECT_EQ(everyBinding(device).size(), PlayBindings::actions.size());
    EXPECT_EQ(PlayBindings::boundTo(Device::Keyboard, "Pause"), "Escape");
    EXPECT_EQ(PlayBindings::boundTo(Device::Pad, "Jump"), "south");
}

TEST_F(PlayBindingsTest, RebindingStoresTheChoiceAndSwapsAClash) {
    struct Case {
        Device device;
        const char* action;
        const char* name;
        const char* displaced;
        const char* displacedGets;
    };
    // Space is free, so Jump takes it and nobody is displaced. R belongs to Run, so Attack gets R
    // and Run gets Attack's former F. On the pad, Skill1 takes south and hands Jump its
    // leftshoulder.
    for (const Case& c :
         {Case{Device::Keyboard, "Jump", "Space", nullptr, nullptr}, Case{Device::Keyboard, "Attack", "R", "Run", "F"},
          Case{Device::Pad, "Skill1", "south", "Jump", "leftshoulder"}}) {
        ASSERT_TRUE(PlayBindings::rebind(c.device, c.action, c.name)) << c.action;
        EXPECT_EQ(PlayBindings::boundTo(c.device, c.action), c.name);
        if (c.displaced) {
            EXPECT_EQ(PlayBindings::boundTo(c.device, c.displaced), c.displacedGets) << c.action;
        }
        EXPECT_EQ(everyBinding(c.device).size(), PlayBindings::actions.size()) << "no key does two things";
    }
    EXPECT_EQ(Prefs::getString(keyBindingKey("Jump")), "Space");
    EXPECT_EQ(Prefs::getString(padBindingKey("Skill1")), "south");
}

TEST_F(PlayBindingsTest, UnknownNamesAndActionsChangeNothing) {
    // south is a pad button and J a keyboard key, so both are refused on the other device. Fly is
    // no action at all.
    EXPECT_FALSE(PlayBindings::rebind(Device::Keyboard, "Jump", "south"));
    EXPECT_FALSE(PlayBindings::rebind(Device::Pad, "Jump", "J"));
    EXPECT_FALSE(PlayBindings::rebind(Device::Keyboard, "Fly", "J"));
    // The refused rebind must leave no entry behind, which reading the binding back would not
    // show.
    EXPECT_EQ(store->kind(keyBindingKey("Jump")), PrefKind::Absent);
    // A store edited by hand falls back to the default rather than binding nothing.
    Prefs::setString(keyBindingKey("Run"), "NoSuchKey");
    EXPECT_EQ(PlayBindings::boundTo(Device::Keyboard, "Run"), "R");
}

TEST_F(PlayBindingsTest, ResetBringsBackEveryDefault) {
    // F is Attack's default, so this rebind moves Attack as well and the reset has to restore
    // both. The next one does the same job for the pad.
    PlayBindings::rebind(Device::Keyboard, "Jump", "F");
    PlayBindings::rebind(Device::Pad, "Pause", "back");
    PlayBindings::resetToDefaults();
    for (Device device : {Device::Keyboard, Device::Pad})
        for (std::string_view action : PlayBindings::actions)
            EXPECT_EQ(PlayBindings::boundTo(device, action), PlayBindings::defaultFor(device, action)) << action;
}

}  // namespace
}  // namespace fen::test
