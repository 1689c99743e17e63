#pragma once
// WaterHandlerScript: raises the class-wide `Water` event once a frame, after every regular update,
// for whatever listens to the water's per-frame step.

#include "game/state/AiMove.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

// The water's event has the same shape and rules as the animals' movement event.
using WaterOffset = AiMove;

class WaterHandlerScript : public Component {
public:
    static inline WaterOffset Water;

    void lateUpdate() override;

    static void reflect(Reflection<WaterHandlerScript>& r);
};

}  // namespace fen
