#pragma once
// FadeOnHide: an image that fades away when its object is hidden instead of vanishing at once, over
// `seconds` of game time (a pause holds it). Only the drawing lingers: the object is hidden from the
// moment the game hides it, and nothing under it waits. The level opening's black screen uses it, so
// play fades in rather than cutting in.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class FadeOnHide : public Component {
public:
    float seconds = 0.8f;

    void onEnable() override;
    void onDisable() override;

    // How much of the image still shows at game time `now`: 1 just after it was hidden, down to 0.
    float opacity(double now) const;

    static void reflect(Reflection<FadeOnHide>& r);

private:
    double hiddenAt = 0.0;
    bool fading = false;
};

}  // namespace fen
