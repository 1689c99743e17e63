#pragma once
// AnalyticsManager: starts the event analytics when the menu scene starts. The dependency check
// completes on a worker thread, where the completion touches only the analytics service and the log.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class AnalyticsManager : public Component {
public:
    void start() override;

    static void reflect(Reflection<AnalyticsManager>& r);
};

}  // namespace fen
