#pragma once
// HitRegion: a screen element as drawn in the last frame, for the pointer to hit.

#include "platform/core/Object.h"
#include "platform/ui/UiRect.h"

namespace fen {

class GameObject;

struct HitRegion {
    // Its rectangle in pixels (y down).
    UiRect pixels;
    Ref<GameObject> object;
    // The canvas's layout, for turning pointer positions into canvas units (the joystick's drag).
    float scale;
};

}  // namespace fen
