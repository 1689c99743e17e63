#include "platform/ui/UiHitMap.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/RectTransform.h"

namespace fen {

namespace {

template <class T>
T* live(const GameObject& object) {
    T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

bool handlesTaps(const GameObject& o) {
    return live<Button>(o) || live<InputField>(o) || live<EventTrigger>(o) || live<OnScreenJoystick>(o);
}

// The element's rectangle inside its parent's, in canvas units.
UiHitMap::Box placed(const UiHitMap::Box& parent, const RectTransform& rect) {
    glm::vec2 size = parent.max - parent.min;
    glm::vec2 anchorLow = parent.min + size * rect.anchorMin;
    glm::vec2 anchorHigh = parent.min + size * rect.anchorMax;
    glm::vec2 own = anchorHigh - anchorLow + rect.sizeDelta;
    glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.anchoredPosition;
    glm::vec2 low = pivotAt - own * rect.pivot;
    return {low, low + own};
}

}  // namespace

bool UiHitMap::takesTaps(const GameObject& o) {
    return live<Image>(o) || live<Button>(o) || live<InputField>(o) || live<EventTrigger>(o) || live<OnScreenJoystick>(o);
}

void UiHitMap::build(glm::vec2 screen) {
    laidOut.clear();
    screen = glm::max(screen, glm::vec2(1.0f));
    std::vector<Canvas*> order(Canvas::live().begin(), Canvas::live().end());
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : order) {
        float scale = Canvas::layoutScale(screen, canvas->referenceResolution);
        // The canvas fills the screen; its own rectangle settings do not move it.
        Box whole{glm::vec2(0.0f), screen / scale};
        GameObject& root = canvas->gameObject();
        laidOut.push_back({&root, {whole.min * scale, whole.max * scale}, takesTaps(root)});
        for (std::size_t i = 0; i < root.childCount(); ++i) place(*root.child(i), whole, scale);
    }
}

void UiHitMap::place(GameObject& object, const Box& parent, float scale) {
    if (!object.activeSelf()) return;
    // A dialog waiting for another to close is neither seen nor pressed.
    if (const auto* dialog = live<ModalDialog>(object); dialog && dialog->waiting()) return;
    Box box = parent;
    if (const auto* rect = object.getComponent<RectTransform>()) box = placed(parent, *rect);
    laidOut.push_back({&object, {box.min * scale, box.max * scale}, takesTaps(object)});
    for (std::size_t i = 0; i < object.childCount(); ++i) place(*object.child(i), box, scale);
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

const UiHitMap::Box* UiHitMap::boxOf(const GameObject& object) const {
    for (const Element& e : laidOut)
        if (e.object == &object) return &e.box;
    return nullptr;
}

}  // namespace fen
