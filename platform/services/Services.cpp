/*
 * Each accessor holds its service as a function-local static, built on the first call and shared
 * by later callers.
 */
#include "platform/services/Services.h"

namespace fen {

AdService& Services::ads() {
    static AdService service;
    return service;
}

AnalyticsService& Services::analytics() {
    static AnalyticsService service;
    return service;
}

StoreLinks& Services::links() {
    static StoreLinks service;
    return service;
}

}  // namespace fen
