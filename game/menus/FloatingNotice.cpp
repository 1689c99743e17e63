/*
 * Schedules the removal of its own object as soon as it starts, after lifetime.
 */
#include "game/menus/FloatingNotice.h"

#include "platform/engine/Engine.h"

namespace fen {

void FloatingNotice::start() { destroy(gameObject(), lifetime); }

void FloatingNotice::reflect(Reflection<FloatingNotice>& r) { r.field("lifetime", &FloatingNotice::lifetime); }

}  // namespace fen
