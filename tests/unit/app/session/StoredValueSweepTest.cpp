#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "app/session/GameSession.h"
#include "game/state/PlayBindings.h"
#include "game/state/ProgressKeys.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen::test {
namespace {

// Every key the game reads, with the kind its default gives it. The named keys are read from the
// one file that lists them, so a key added there is swept without touching this test.
std::map<std::string, PrefKind> everyKey() {
    std::ifstream source(std::string(FENHOLLOW_ASSETS_DIR) + "/../game/state/ProgressKeys.h");
    std::map<std::string, PrefKind> kinds;
    bool inDefaults = false;
    for (std::string line; std::getline(source, line);) {
        // inline constexpr std::string_view Cash = "Cash";   (keys)
        // inline constexpr int Cash = 0;                      (defaults)
        std::istringstream words(line);
        std::string inlineWord, constexprWord, type, name, equals, value;
        if (line.find("namespace defaults") != std::string::npos) inDefaults = true;
        if (!(words >> inlineWord >> constexprWord >> type >> name >> equals >> value) || inlineWord != "inline")
            continue;
        if (!inDefaults)
            kinds[value.substr(1, value.find('"', 1) - 1)] = PrefKind::Int;
        else if (kinds.count(name))
            kinds[name] = type == "int" ? PrefKind::Int : type == "float" ? PrefKind::Float : PrefKind::String;
    }
    for (int n = 0; n <= 8; ++n) {
        for (const std::string& key :
             {busStatusKey(n), skillLockedKey(n), skillPriceKey(n), taskCompletedKey(n), calendarSlotKey(n)})
            kinds[key] = PrefKind::Int;
    }
    for (std::string_view action : PlayBindings::actions) {
        kinds[keyBindingKey(action)] = PrefKind::String;
        kinds[padBindingKey(action)] = PrefKind::String;
    }
    return kinds;
}

struct Poison {
    const char* name;
    // What each kind of key is set to; a key may get a value of another kind.
    int integer;
    float real;
    std::string text;
    bool wrongKind = false;
};

std::vector<Poison> poisons() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    return {
        {"INT_MIN, -inf and a megabyte of text", INT_MIN, -inf, std::string(1 << 20, '9')},
        {"INT_MAX, +inf and bytes that are not UTF-8", INT_MAX, inf,
         "\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x28\x8c\xbc"},
        {"-1, NaN and an empty text", -1, nan, ""},
        {"the wrong kind everywhere", INT_MAX, nan, "12:00", true},
    };
}

void poisonStore(const std::map<std::string, PrefKind>& keys, const Poison& poison) {
    for (const auto& [key, kind] : keys) {
        const PrefKind written = !poison.wrongKind         ? kind
                                 : kind == PrefKind::Int   ? PrefKind::String
                                 : kind == PrefKind::Float ? PrefKind::Int
                                                           : PrefKind::Float;
        if (written == PrefKind::Int)
            Prefs::setInt(key, poison.integer);
        else if (written == PrefKind::Float)
            Prefs::setFloat(key, poison.real);
        else
            Prefs::setString(key, poison.text);
    }
}

// A value that went past one end of the int range and came back at the other.
bool wrapped(int before, int after) {
    return (before == INT_MAX && after < 0) || (before == INT_MIN && after > INT_MAX / 2);
}

// The whole game on stored values at their limits: every key at once, then each scene loaded and
// played for a few seconds (the level by the autoplayer). Nothing may crash (the sanitizer build runs
// this too) and no counter or balance may wrap round.
TEST(StoredValueSweep, EveryKeyAtItsLimitsThenEverySceneIsPlayed) {
    const std::map<std::string, PrefKind> keys = everyKey();
    ASSERT_GT(keys.size(), 60u) << "the key list was not read";
    ASSERT_TRUE(keys.count("Cash") && keys.at("Cash") == PrefKind::Int && keys.at("Name") == PrefKind::String);
    constexpr float step = 1.0f / 30;
    constexpr int playFrames = 90;
    for (const Poison& poison : poisons()) {
        SCOPED_TRACE(poison.name);
        for (std::string_view sceneName : Runtime::buildList) {
            SCOPED_TRACE(std::string(sceneName));
            ScratchFolder data;
            GameSession session({data.path(), false, true});
            poisonStore(keys, poison);
            session.runtime().loadScene(sceneName);
            Autoplayer player;
            for (int frame = 0; frame < playFrames; ++frame) {
                if (sceneName == "Gameplay" && !player.finished()) player.step();
                ASSERT_NO_THROW(session.play(step));
            }
            ASSERT_NE(session.runtime().activeScene(), nullptr);
            const int before = poison.wrongKind ? INT_MAX : poison.integer;
            for (const auto& [key, kind] : keys) {
                if (session.prefs().kind(key) != PrefKind::Int) continue;
                EXPECT_FALSE(wrapped(before, session.prefs().getInt(key)))
                    << key << " = " << session.prefs().getInt(key);
            }
            EXPECT_TRUE(session.close());
        }
    }
}

}  // namespace
}  // namespace fen::test
