#pragma once
// SessionHost: a script's host on a real game session — scenes from the asset files, the store in
// the data folder, the game's services — recording the log for log.count.

#include <filesystem>

#include "app/console/context/ScriptHost.h"
#include "app/session/GameSession.h"

namespace fen {

class SessionHost : public ScriptHost {
public:
    explicit SessionHost(const std::filesystem::path& dataFolder);

    Runtime& runtime() override { return session.runtime(); }
    PrefsStore& prefs() override { return session.prefs(); }
    AdService& ads() override;
    AnalyticsService& analytics() override;
    StoreLinks& links() override;
    void frame(float seconds) override { session.frame(seconds); }

private:
    GameSession session;
};

}  // namespace fen
