#pragma once
// Services: the one ad provider, analytics service and store-link opener of the running game.
// They are class-wide, like the platform services they stand in for; the session that runs the game
// wires their outputs (data folder, log) and the console resets them between scripts.

#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/StoreLinks.h"

namespace fen {

class Services {
public:
    static AdService& ads();
    static AnalyticsService& analytics();
    static StoreLinks& links();
};

}  // namespace fen
