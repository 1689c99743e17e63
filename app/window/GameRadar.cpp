/*
 * Fills a RadarView from the active scene: the followed player gives centre and heading, the
 * controller range and frame, the markers the blips. The checks that return false come before the
 * first write, so a failed read leaves the view as it was.
 */
#include "app/window/GameRadar.h"

#include <algorithm>

#include "game/creatures/EnemyScript.h"
#include "game/minimap/MinimapController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace fen {

namespace {

// A hunted animal about the level whose marker is off: it is not one of the targets.
bool isOtherAnimal(const MinimapMarker& marker) {
    // Live markers are left to the second loop in read, so no marker gets two blips here.
    if (marker.isLive()) return false;
    const GameObject& animal = marker.gameObject();
    const EnemyScript* hunted = animal.getComponent<EnemyScript>();
    return hunted && hunted->health > 0.0f && animal.activeInHierarchy();
}

}  // namespace

bool GameRadar::read(RadarView& view) {
    if (!Runtime::exists() || !Runtime::current().activeScene()) return false;
    auto* controller = findObjectOfType<MinimapController>();
    GameObject* player = controller ? controller->target.get() : nullptr;
    if (!player || !player->activeInHierarchy()) return false;
    const Transform& followed = player->transform();
    view.centre = followed.position();
    view.heading = controller->rotateWithTarget ? followed.eulerAngles().y : 0.0f;
    // The range never falls below 20: a height of 50 gives 40, one of 10 gives 20 rather than 8.
    view.range = std::max(20.0f, controller->height * 0.8f);
    const GameObject& own = controller->gameObject();
    view.frame = controller->frame ? controller->frame.get() : own.getComponent<RectTransform>() ? &own : nullptr;
    view.blips.clear();
    // The other animals first, so the targets' dots are drawn over them.
    for (const MinimapMarker* marker : MinimapMarker::all())
        if (isOtherAnimal(*marker))
            view.blips.push_back({marker->gameObject().transform().position(), marker->color, marker->icon, true});
    for (const MinimapMarker* marker : MinimapController::markers()) {
        const GameObject& marked = marker->gameObject();
        // The player is already the radar's centre, so its own marker gets no blip.
        if (&marked == player) continue;
        view.blips.push_back({marked.transform().position(), marker->color, marker->icon, false});
    }
    return true;
}

}  // namespace fen
