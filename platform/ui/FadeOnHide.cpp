/*
 * Hiding stamps the game time, and opacity() turns the time since then into a straight fall from 1
 * to 0; showing again cancels it.
 */
#include "platform/ui/FadeOnHide.h"

#include <algorithm>

#include "platform/runtime/Time.h"

namespace fen {

void FadeOnHide::onEnable() { fading = false; }

void FadeOnHide::onDisable() {
    hiddenAt = Time::time();
    fading = true;
}

float FadeOnHide::opacity(double now) const {
    if (!fading || seconds <= 0.0f) return 0.0f;
    // With seconds at 0.8, 0.2 after hiding gives 1 - 0.25 = 0.75.
    return std::clamp(1.0f - static_cast<float>(now - hiddenAt) / seconds, 0.0f, 1.0f);
}

void FadeOnHide::reflect(Reflection<FadeOnHide>& r) { r.field("seconds", &FadeOnHide::seconds); }

}  // namespace fen
