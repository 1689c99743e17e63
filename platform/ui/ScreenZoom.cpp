#include "platform/ui/ScreenZoom.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/RectTransform.h"

namespace fen {

namespace {

using Box = ScreenZoom::Box;

// Half a canvas unit: a part on the screen's very edge at 100 % is on the screen.
constexpr float slack = 0.5f;
// Parts whose edges touch, give or take rounding, do not meet.
constexpr float touch = 0.01f;

bool shown(const GameObject& object) {
    if (!object.activeSelf()) return false;
    const auto* dialog = object.getComponent<ModalDialog>();
    return !(dialog && dialog->enabled() && dialog->waiting());
}

Box merged(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool meet(const Box& a, const Box& b) {
    glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
    return high.x - low.x > touch && high.y - low.y > touch;
}

bool inside(const Box& part, const Box& area, float margin) {
    return part.min.x >= area.min.x - margin && part.min.y >= area.min.y - margin &&
           part.max.x <= area.max.x + margin && part.max.y <= area.max.y + margin;
}

// What a part covers: its own rectangle and those of everything shown on it.
Box extent(const GameObject& object, const Box& parent) {
    Box own = parent;
    if (const auto* rect = object.getComponent<RectTransform>()) own = ScreenZoom::place(parent, *rect);
    Box all = own;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const GameObject* child = object.child(i); shown(*child)) all = merged(all, extent(*child, own));
    return all;
}

// The shown parts of a screen and of its layers, laid out in an area of `size` canvas units.
void gather(const GameObject& screen, glm::vec2 size, std::vector<Box>& laid) {
    for (std::size_t i = 0; i < screen.childCount(); ++i) {
        const GameObject& child = *screen.child(i);
        if (!shown(child)) continue;
        if (!ScreenZoom::fillsParent(child))
            laid.push_back(extent(child, {glm::vec2(0.0f), size}));
        else if (!ScreenZoom::covers(child))
            gather(child, size, laid);
    }
}

std::vector<Box> parts(const GameObject& screen, glm::vec2 size) {
    std::vector<Box> laid;
    gather(screen, size, laid);
    return laid;
}

template <class T>
bool has(const GameObject& object) {
    const T* c = object.getComponent<T>();
    return c && c->enabled();
}

}  // namespace

Box ScreenZoom::place(const Box& parent, const RectTransform& rect) {
    glm::vec2 size = parent.size();
    glm::vec2 anchorLow = parent.min + size * rect.anchorMin;
    glm::vec2 anchorHigh = parent.min + size * rect.anchorMax;
    glm::vec2 own = anchorHigh - anchorLow + rect.sizeDelta;
    glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.anchoredPosition;
    glm::vec2 low = pivotAt - own * rect.pivot;
    return {low, low + own};
}

bool ScreenZoom::fillsParent(const GameObject& object) {
    const auto* rect = object.getComponent<RectTransform>();
    if (!rect) return true;
    return rect->anchorMin == glm::vec2(0.0f) && rect->anchorMax == glm::vec2(1.0f) &&
           rect->sizeDelta == glm::vec2(0.0f) && rect->anchoredPosition == glm::vec2(0.0f);
}

bool ScreenZoom::covers(const GameObject& screen) {
    if (has<ModalDialog>(screen) || has<Image>(screen)) return true;
    for (std::size_t i = 0; i < screen.childCount(); ++i) {
        const GameObject& child = *screen.child(i);
        if (shown(child) && fillsParent(child) && has<Image>(child) && has<Button>(child)) return true;
    }
    return false;
}

float ScreenZoom::fit(const GameObject& screen, glm::vec2 area, float wanted) {
    if (wanted <= 1.0f) return wanted;
    const std::vector<Box> before = parts(screen, area);
    const Box whole{glm::vec2(0.0f), area};
    std::vector<bool> onScreen;
    onScreen.reserve(before.size());
    for (const Box& part : before) onScreen.push_back(inside(part, whole, slack));
    auto fits = [&](float zoom) {
        glm::vec2 room = area / zoom;
        std::vector<Box> after = parts(screen, room);
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Grown, it must be wholly on the screen, not nearly.
            if (onScreen[i] && !inside(after[i], {glm::vec2(0.0f), room}, 0.0f)) return false;
            for (std::size_t j = i + 1; j < after.size(); ++j)
                if (!meet(before[i], before[j]) && meet(after[i], after[j])) return false;
        }
        return true;
    };
    if (fits(wanted)) return wanted;
    // The parts only draw closer as the zoom grows, so the largest fitting zoom is found by halving.
    float low = 1.0f, high = wanted;
    for (int step = 0; step < 10; ++step) {
        float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace fen
