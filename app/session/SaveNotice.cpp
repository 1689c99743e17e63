/*
 * Builds the banner that reports a failed save: a canvas root, a dark strip at the top centre and
 * a text filling the strip. The whole tree is put together inside one build of the scene, then
 * woken, and finally handed to the current runtime for delayed destruction.
 */
#include "app/session/SaveNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fen {

namespace {

// Above every canvas of the game's scenes.
constexpr int topmost = 1000;
// A cause SQLite words at length is cut so the banner stays one line.
constexpr std::size_t longestCause = 60;

// Anchors at opposite corners with no extra size make the object fill its parent.
RectTransform& stretch(GameObject& object) {
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

}  // namespace

std::string SaveNotice::text(const std::string& cause) {
    // An 80-byte cause keeps its first 57 bytes and gains three dots, 60 in all.
    std::string why = cause.size() > longestCause ? cause.substr(0, longestCause - 3) + "..." : cause;
    return "Progress cannot be saved: " + why + ". The game keeps trying.";
}

void SaveNotice::show(Scene& scene, const std::string& cause) {
    scene.beginBuild();
    GameObject& root = scene.createRoot(objectName);
    root.addComponent<Canvas>().sortingOrder = topmost;
    stretch(root);
    GameObject& backing = root.createChild("Backing");
    auto& place = backing.addComponent<RectTransform>();
    // Anchor and pivot both sit at the middle of the top edge, so the strip hangs from there: it
    // starts 12 units down and, being 44 high, ends at 56.
    place.anchorMin = place.anchorMax = {0.5f, 1.0f};
    place.pivot = {0.5f, 1.0f};
    place.anchoredPosition = {0.0f, -12.0f};
    place.sizeDelta = {900.0f, 44.0f};
    backing.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.8f};
    GameObject& label = backing.createChild("Text");
    stretch(label);
    auto& words = label.addComponent<Text>();
    words.text = text(cause);
    words.fontSize = 20;
    words.color = {1.0f, 0.85f, 0.4f, 1.0f};
    scene.endBuild();
    // Waking waits until the build has ended and the text is set.
    scene.wake(root);
    Runtime::current().destroy(root, shownFor);
}

}  // namespace fen
