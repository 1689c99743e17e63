#include "app/window/GameRadar.h"

#include <algorithm>

#include "game/minimap/MinimapController.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"

namespace fen {

bool GameRadar::read(RadarView& view) {
    if (!Runtime::exists() || !Runtime::current().activeScene()) return false;
    auto* controller = findObjectOfType<MinimapController>();
    GameObject* player = controller ? controller->target.get() : nullptr;
    if (!player || !player->activeInHierarchy()) return false;
    const Transform& followed = player->transform();
    view.centre = followed.position();
    view.heading = controller->rotateWithTarget ? followed.eulerAngles().y : 0.0f;
    view.range = std::max(20.0f, controller->height * 0.8f);
    const GameObject& own = controller->gameObject();
    view.frame = own.getComponent<RectTransform>() ? &own : nullptr;
    view.blips.clear();
    for (const MinimapMarker* marker : MinimapController::markers()) {
        const GameObject& marked = marker->gameObject();
        if (&marked == player) continue;
        view.blips.push_back({marked.transform().position(), marker->color, marker->icon});
    }
    return true;
}

}  // namespace fen
