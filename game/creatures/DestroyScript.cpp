/*
 * Schedules the removal of the owning object once, at start, so it needs no per-frame update.
 */
#include "game/creatures/DestroyScript.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

namespace fen {

namespace {
constexpr float lifetime = 1.0f;
}  // namespace

void DestroyScript::start() { destroy(gameObject(), lifetime); }

void DestroyScript::reflect(Reflection<DestroyScript>&) {}

}  // namespace fen
