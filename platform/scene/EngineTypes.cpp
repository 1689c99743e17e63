/*
 * Ties the engine's C++ types to the names that scene files and error messages use. Components go
 * to ComponentRegistry, where SceneLoader finds them by the "type" of a component entry, by the
 * type after the colon in a path or by an override key. GameObject, Material, AudioClip and
 * Collider get only a name through TypeNames. The strings are therefore part of the file format:
 * changing one breaks the files that use the old name. Registration must come before the first
 * scene is built.
 */
#include "platform/scene/EngineTypes.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/FreeLookCameraRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Material.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeOnHide.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fen {

void registerEngineTypes() {
    // Later calls return at once, so nothing is registered twice. The flag is set before the work
    // is done, not after it.
    static bool done = false;
    if (done) return;
    done = true;
    TypeNames::add(typeid(GameObject), "GameObject");
    TypeNames::add(typeid(Material), "Material");
    TypeNames::add(typeid(AudioClip), "AudioClip");
    ComponentRegistry::add<Canvas>("Canvas");
    ComponentRegistry::add<RectTransform>("RectTransform");
    ComponentRegistry::add<Text>("Text");
    ComponentRegistry::add<Image>("Image");
    ComponentRegistry::add<Button>("Button");
    ComponentRegistry::add<InputField>("InputField");
    ComponentRegistry::add<OnScreenKeyboard>("OnScreenKeyboard");
    ComponentRegistry::add<EventTrigger>("EventTrigger");
    ComponentRegistry::add<ModalDialog>("ModalDialog");
    ComponentRegistry::add<FadeOnHide>("FadeOnHide");
    ComponentRegistry::add<Animator>("Animator");
    ComponentRegistry::add<AudioSource>("AudioSource");
    ComponentRegistry::add<Light>("Light");
    ComponentRegistry::add<Renderer>("Renderer");
    ComponentRegistry::add<Camera>("Camera");
    ComponentRegistry::add<Rigidbody>("Rigidbody");
    // Collider gets a name but no component entry of its own here; files add one of the shapes
    // below.
    TypeNames::add(typeid(Collider), "Collider");
    ComponentRegistry::add<BoxCollider>("BoxCollider");
    ComponentRegistry::add<SphereCollider>("SphereCollider");
    ComponentRegistry::add<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::add<CharacterBody>("CharacterBody");
    ComponentRegistry::add<NavAgent>("NavAgent");
    ComponentRegistry::add<AnimationEvent>("AnimationEvent");
    ComponentRegistry::add<OnScreenJoystick>("OnScreenJoystick");
    ComponentRegistry::add<AnimalController>("AnimalController");
    ComponentRegistry::add<FreeLookCameraRig>("FreeLookCameraRig");
}

}  // namespace fen
