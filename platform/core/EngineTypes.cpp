/*
 * Fills the component registry and the type-name table with the engine's own classes, so that
 * lookups by name or by C++ type find them.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fen {

void registerEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // These two are not components, so they get a readable name for messages but no registry
    // entry.
    TypeNames::add(typeid(GameObject), "GameObject");
    TypeNames::add(typeid(Material), "Material");
    ComponentRegistry::add<Canvas>("Canvas");
    ComponentRegistry::add<RectTransform>("RectTransform");
    ComponentRegistry::add<Text>("Text");
    ComponentRegistry::add<Image>("Image");
    ComponentRegistry::add<Button>("Button");
    ComponentRegistry::add<InputField>("InputField");
    ComponentRegistry::add<EventTrigger>("EventTrigger");
}

}  // namespace fen
