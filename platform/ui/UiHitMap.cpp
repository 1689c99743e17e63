#include "platform/ui/UiHitMap.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenZoom.h"

namespace fen {

namespace {

bool handlesTaps(const GameObject& o) {
    return liveComponent<Button>(o) || liveComponent<InputField>(o) || liveComponent<EventTrigger>(o) ||
           liveComponent<OnScreenJoystick>(o);
}

}  // namespace

bool UiHitMap::takesTaps(const GameObject& o) {
    return liveComponent<Image>(o) || liveComponent<Button>(o) || liveComponent<InputField>(o) ||
           liveComponent<EventTrigger>(o) || liveComponent<OnScreenJoystick>(o);
}

void UiHitMap::build(glm::vec2 screen) {
    laidOut.clear();
    screen = glm::max(screen, glm::vec2(1.0f));
    window = screen;
    std::vector<Canvas*> order(Canvas::live().begin(), Canvas::live().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : order) {
        float base = Canvas::layoutScale(screen, canvas->referenceResolution);
        GameObject& root = canvas->gameObject();
        // The canvas fills the screen; its own rectangle settings do not move it. It is a screen too.
        Frame frame{glm::vec2(0.0f), base, base * ScreenZoom::fit(root, screen / base, Canvas::wantedZoom())};
        Box whole{glm::vec2(0.0f), screen / frame.scale};
        laidOut.push_back({&root, {glm::vec2(0.0f), screen}, takesTaps(root)});
        for (std::size_t i = 0; i < root.childCount(); ++i) place(*root.child(i), whole, frame, true);
    }
}

void UiHitMap::place(GameObject& object, const Box& parent, const Frame& frame, bool onScreen) {
    if (!object.activeSelf()) return;
    // A dialog waiting for another to close is neither seen nor pressed.
    const auto* dialog = liveComponent<ModalDialog>(object);
    if (dialog && dialog->waiting()) return;
    // What the shown dialog's dim covers takes no taps: they stop on it.
    if (dialog && dialog == ModalDialog::shown() && dialog->backdrop.a > 0.0f)
        laidOut.push_back({&object, {glm::vec2(0.0f), window}, true});
    Box box = parent;
    if (const auto* rect = object.getComponent<RectTransform>()) {
        ScreenZoom::Box placed = ScreenZoom::place({parent.min, parent.max}, *rect);
        box = {placed.min, placed.max};
    }
    Frame inner = frame;
    onScreen = onScreen && ScreenZoom::fillsParent(object);
    if (onScreen && ScreenZoom::covers(object)) {
        // A screen that covers what is under it: the same place in its own, perhaps larger, canvas
        // units. A layer keeps those of the screen it lies on.
        glm::vec2 size = box.max - box.min;
        float zoom = ScreenZoom::fit(object, size * frame.scale / frame.base, Canvas::wantedZoom());
        inner.origin = frame.origin + box.min * frame.scale;
        inner.scale = frame.base * zoom;
        box = {glm::vec2(0.0f), size * frame.scale / inner.scale};
    }
    laidOut.push_back(
        {&object, {inner.origin + box.min * inner.scale, inner.origin + box.max * inner.scale}, takesTaps(object)});
    for (std::size_t i = 0; i < object.childCount(); ++i) place(*object.child(i), box, inner, onScreen);
}

GameObject* UiHitMap::controlAt(glm::vec2 point) const {
    for (auto it = laidOut.rbegin(); it != laidOut.rend(); ++it) {
        if (!it->takesTaps || !it->box.contains(point)) continue;
        for (GameObject* o = it->object; o; o = o->parent())
            if (handlesTaps(*o)) return o;
        return nullptr;
    }
    return nullptr;
}

bool UiHitMap::reachable(const GameObject& object) const {
    const Box* box = boxOf(object);
    return box && controlAt(box->centre()) == &object;
}

// The last entry of the object: a dialog's dim comes before its own rectangle.
const UiHitMap::Box* UiHitMap::boxOf(const GameObject& object) const {
    for (auto it = laidOut.rbegin(); it != laidOut.rend(); ++it)
        if (it->object == &object) return &it->box;
    return nullptr;
}

}  // namespace fen
