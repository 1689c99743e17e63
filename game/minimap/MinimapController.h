#pragma once
// MinimapController: the minimap's viewpoint. After every update it sits `height` above its target
// (the target's x and z) and, with rotateWithTarget, turns about the vertical to the target's heading,
// keeping the tilt and roll it had when it woke (a camera looking straight down, say). Without a
// target it stays where it is.

#include <vector>

#include "game/minimap/MinimapMarker.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class MinimapController : public Component {
public:
    Ref<GameObject> target;
    float height = 50.0f;
    bool rotateWithTarget = true;
    // The screen element the radar is drawn in, so the screens keep clear of it at every size and
    // UI scale; without one the window draws it in a corner of its own.
    Ref<GameObject> frame;

    // Follows `newTarget` from now on (an operation, for scene bindings and the console).
    void Follow(GameObject* newTarget);
    void setTarget(Transform& newTarget);

    // The markers to draw this frame.
    static const std::vector<MinimapMarker*>& markers() { return MinimapMarker::live(); }

    void awake() override;
    void lateUpdate() override;

    static void reflect(Reflection<MinimapController>& r);

private:
    float tilt = 0.0f;
    float roll = 0.0f;
};

}  // namespace fen
