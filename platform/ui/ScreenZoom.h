#pragma once
// ScreenZoom: how far a player's UI scale above 100 % enlarges the screens. A screen is an element
// that fills its parent exactly and sits on a canvas or on another screen; the canvas itself is one.
// A screen that covers what lies under it (a dialog, a page with a backdrop or a shade that takes
// taps) is zoomed on its own; the others are layers of the screen they lie on (the play screen's
// bars, its buttons, its hints) and share its zoom, so that what one layer points at in another
// stays where it was. The parts of a screen and of its layers, laid out in canvas units, have less
// room the larger the zoom: a screen grows by the largest zoom, up to the player's, at which every
// part that was wholly on it at 100 % still is and no two parts that were apart at 100 % meet. A
// crowded screen grows less, and nothing is pushed off the window or onto its neighbour. Below
// 100 % every screen simply shrinks. The UI renderer and the hit map both ask it, so taps land
// where the controls are drawn.

#include <glm/glm.hpp>

namespace fen {

class GameObject;
class RectTransform;

class ScreenZoom {
public:
    // A rectangle in canvas units, y up.
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
    };

    // The element's rectangle inside its parent's.
    static Box place(const Box& parent, const RectTransform& rect);
    // Whether the element fills its parent exactly (on a screen, that makes it a screen too).
    static bool fillsParent(const GameObject& object);
    // Whether a screen covers what lies under it, and so is zoomed on its own.
    static bool covers(const GameObject& screen);
    // The zoom, from 1 to `wanted`, of a screen (and its layers) whose rectangle is `area` canvas
    // units at zoom 1.
    static float fit(const GameObject& screen, glm::vec2 area, float wanted);
};

}  // namespace fen
