#pragma once
// SceneLinks: the scene references a component needs, used where they are needed. A reference the
// scene left unset (or whose object is gone) is reported once per name, as one log line, and the
// caller goes on without it: a gap in the scene never stops a level run.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fen {

class SceneLinks {
public:
    explicit SceneLinks(std::string owner) : owner(std::move(owner)) {}

    // The referenced object, or nullptr after reporting `name`.
    template <class T>
    T* need(const Ref<T>& ref, std::string_view name) {
        if (T* object = ref.get()) return object;
        report(name);
        return nullptr;
    }
    // Writes "<owner>: the scene does not set <name>" the first time `name` is reported.
    void report(std::string_view name);

    void show(const Ref<GameObject>& object, bool shown, std::string_view name);
    // Activates or deactivates child `index` of `parent`, reporting a missing child as `name`.
    void showChild(GameObject& parent, std::size_t index, bool shown, std::string_view name);
    void setText(const Ref<Text>& text, const std::string& value, std::string_view name);
    void setFill(const Ref<Image>& image, float fill, std::string_view name);
    void play(const Ref<AudioSource>& sound, std::string_view name);
    void stop(const Ref<AudioSource>& sound, std::string_view name);

private:
    std::string owner;
    std::vector<std::string> reported;
};

}  // namespace fen
