#pragma once
// UiHitMap: the screens as a tap finds them, without drawing them: every live canvas laid out for a
// screen size as the UI renderer lays it out (scaled to fit its reference resolution, each screen
// zoomed as ScreenZoom says, elements in drawing order, later ones above, of the open dialogs only
// the shown one, whose dim, if it has one, covers the window under it), and for a point the control
// a tap there would reach: the topmost element under it, then the nearest button, input field,
// joystick or event trigger on it or its parents (none: an overlay or a panel swallows the tap).
// Built afresh when asked; it holds no object beyond the frame it is built in.

#include <vector>

#include <glm/glm.hpp>

namespace fen {

class GameObject;

class UiHitMap {
public:
    // A rectangle in screen units, y up.
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
        glm::vec2 centre() const { return (min + max) * 0.5f; }
    };
    struct Element {
        GameObject* object;
        Box box;
        // Whether a tap stops on it (it has an image or a control); others only place their children.
        bool takesTaps;
    };

    // Whether a tap stops on `object`: it has a live image or control.
    static bool takesTaps(const GameObject& object);

    // Lays out every live canvas for a screen of `screen` units.
    void build(glm::vec2 screen);

    // Every laid-out element, in drawing order (the topmost last).
    const std::vector<Element>& elements() const { return laidOut; }
    // The object whose control a tap at `point` reaches, or nullptr.
    GameObject* controlAt(glm::vec2 point) const;
    // Whether a tap at the centre of `object`'s rectangle reaches `object` itself.
    bool reachable(const GameObject& object) const;
    // The rectangle of a laid-out object (of a dialog, its own, not its dim's), or nullptr.
    const Box* boxOf(const GameObject& object) const;

private:
    // Canvas units to screen units on one screen: unit (0, 0) at `origin`, `scale` per unit, over
    // the canvas's own `base`.
    struct Frame {
        glm::vec2 origin;
        float base;
        float scale;
    };
    // `onScreen`: the parent is a screen (ScreenZoom), whose filling children are screens too.
    void place(GameObject& object, const Box& parent, const Frame& frame, bool onScreen);

    std::vector<Element> laidOut;
    glm::vec2 window{0.0f};
};

}  // namespace fen
