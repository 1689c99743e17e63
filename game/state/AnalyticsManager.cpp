#include "game/state/AnalyticsManager.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/services/Services.h"

namespace fen {

void AnalyticsManager::start() {
    // The completion may run after this scene is gone, so it captures nothing of the component.
    Services::analytics().checkAndFixDependenciesAsync([](int status) {
        if (status != 0) {
            Log::error("Could not resolve all analytics dependencies: " + std::to_string(status));
            return;
        }
        Services::analytics().defaultInstance().setCollectionEnabled(true);
    });
}

void AnalyticsManager::reflect(Reflection<AnalyticsManager>&) {}

}  // namespace fen
