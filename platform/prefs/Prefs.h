#pragma once
// Prefs: the preferences as game components reach them, a static front for the store the engine has
// open. The engine attaches the store before the first scene loads and detaches it before closing
// it; components never hold the store themselves. Main thread only.

#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

namespace fen {

class Prefs {
public:
    // Attaches the store every call below goes to; nullptr detaches it.
    static void use(PrefsStore* store);
    // The attached store; throws std::logic_error when none is attached.
    static PrefsStore& store();

    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

private:
    static inline PrefsStore* attached = nullptr;
};

}  // namespace fen
