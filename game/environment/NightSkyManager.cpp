/*
 * Applies the night look by writing the global render settings and then the linked light and
 * sound. Other code reaches it through instance, which is set from awake until onDestroy.
 */
#include "game/environment/NightSkyManager.h"

#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"

namespace fen {

void NightSkyManager::awake() { instance = this; }

void NightSkyManager::onDestroy() {
    // If another manager has woken up before this one is destroyed, instance already points to
    // that one and has to stay.
    if (instance == this) instance = nullptr;
}

void NightSkyManager::update() {
    if (Input::getKeyDown("Space")) ChangeToNightSky();
}

void NightSkyManager::ChangeToNightSky() {
    RenderSettings::setAmbientMode(AmbientMode::Skybox);
    // The ambient mode above changes even when no material is linked here.
    if (nighSkyMaterial) RenderSettings::setSkybox(nighSkyMaterial.get());
    if (directionalLight) directionalLight->color = directionalLightColor;
    if (nightAmbience) nightAmbience->Play();
}

void NightSkyManager::reflect(Reflection<NightSkyManager>& r) {
    r.field("nighSkyMaterial", &NightSkyManager::nighSkyMaterial)
        .field("directionalLight", &NightSkyManager::directionalLight)
        .field("directionalLightColor", &NightSkyManager::directionalLightColor)
        .field("nightAmbience", &NightSkyManager::nightAmbience)
        .method("ChangeToNightSky", &NightSkyManager::ChangeToNightSky);
}

}  // namespace fen
