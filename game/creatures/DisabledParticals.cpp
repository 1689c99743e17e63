/*
 * Pairs every enabling with a delayed deactivation of the whole object.
 */
#include "game/creatures/DisabledParticals.h"

#include "platform/core/GameObject.h"

namespace fen {

namespace {
constexpr float shownFor = 2.0f;
}  // namespace

void DisabledParticals::onEnable() { invoke("DisabledPartical", shownFor); }

void DisabledParticals::DisabledPartical() { gameObject().setActive(false); }

void DisabledParticals::reflect(Reflection<DisabledParticals>& r) {
    // The name must match the string given to invoke, which schedules by name.
    r.method("DisabledPartical", &DisabledParticals::DisabledPartical);
}

}  // namespace fen
