/*
 * Acts on scene references that may be empty: the helpers that take a reference fetch it through
 * need, which has already called report when it yields nothing. Reported names are kept per
 * SceneLinks object, so two owners can each log the same name once.
 */
#include "game/state/SceneLinks.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace fen {

void SceneLinks::report(std::string_view name) {
    // The name alone decides, so different references reported under one name give a single line.
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
    reported.emplace_back(name);
    Log::warning(owner + ": the scene does not set " + std::string(name));
}

void SceneLinks::show(const Ref<GameObject>& object, bool shown, std::string_view name) {
    if (GameObject* o = need(object, name)) o->setActive(shown);
}

void SceneLinks::showChild(GameObject& parent, std::size_t index, bool shown, std::string_view name) {
    if (GameObject* child = parent.child(index))
        child->setActive(shown);
    else
        report(name);
}

void SceneLinks::setText(const Ref<Text>& text, const std::string& value, std::string_view name) {
    if (Text* t = need(text, name)) t->text = value;
}

void SceneLinks::setFill(const Ref<Image>& image, float fill, std::string_view name) {
    if (Image* i = need(image, name)) i->setFillAmount(fill);
}

void SceneLinks::play(const Ref<AudioSource>& sound, std::string_view name) {
    if (AudioSource* s = need(sound, name)) s->Play();
}

void SceneLinks::stop(const Ref<AudioSource>& sound, std::string_view name) {
    if (AudioSource* s = need(sound, name)) s->Stop();
}

}  // namespace fen
