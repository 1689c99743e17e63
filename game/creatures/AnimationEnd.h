#pragma once
// AnimationEnd: bound to the end of the menu's intro animation; runs the main menu controller's
// refresh. The controller is found by its registered type name, so this works in any scene and does
// nothing where no menu controller is live.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class AnimationEnd : public Component {
public:
    void AnimEnd();

    static void reflect(Reflection<AnimationEnd>& r);
};

}  // namespace fen
