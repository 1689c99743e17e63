/*
 * Wraps one GameSession, whose store goes in the given folder. Ads, analytics and links come from
 * the static Services accessors instead.
 */
#include "app/console/SessionHost.h"

#include "platform/services/Services.h"

namespace fen {

SessionHost::SessionHost(const std::filesystem::path& dataFolder)
    : session(GameSession::Options{dataFolder, true, true}) {}

AdService& SessionHost::ads() { return Services::ads(); }

AnalyticsService& SessionHost::analytics() { return Services::analytics(); }

StoreLinks& SessionHost::links() { return Services::links(); }

}  // namespace fen
