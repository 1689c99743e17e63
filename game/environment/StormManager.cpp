/*
 * Sets the storm's sky and rain once, then leaves the light to a coroutine that alternates two
 * colours for as long as it runs. Cycles started by separate calls write to the same light, so its
 * colour is whatever the latest of them set.
 */
#include "game/environment/StormManager.h"

#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"

namespace fen {

namespace {
// These breaks lie between flashes, so 7 of them make 8 flashes. That is 15 waits of 0.1 to 0.2 s,
// or 1.5 to 3 s of lightning per cycle before the quiet.
constexpr int steadyBreaksPerCycle = 7;
constexpr float flashMin = 0.1f;
constexpr float flashMax = 0.2f;
constexpr float quietMin = 5.0f;
constexpr float quietMax = 10.0f;
}  // namespace

void StormManager::awake() { instance = this; }

void StormManager::onDestroy() {
    // Leaves instance alone when a newer manager has already taken it.
    if (instance == this) instance = nullptr;
}

void StormManager::update() {
    if (Input::getKeyDown("P")) ChangeToStormSky();
}

void StormManager::ChangeToStormSky() {
    if (rain && !rain->activeInHierarchy()) rain->setActive(true);
    RenderSettings::setAmbientMode(AmbientMode::Skybox);
    if (stormSkyMaterial) RenderSettings::setSkybox(stormSkyMaterial.get());
    setLight(directionalLightColor);
    // The coroutine never ends by itself, and no handle to it is kept here.
    startCoroutine(LightEffect());
}

Routine StormManager::LightEffect() {
    for (;;) {
        if (thunder_Audio) thunder_Audio->Play();
        setLight(directionalLightFlickeringColor);
        co_await WaitForSeconds(Random::range(flashMin, flashMax));
        for (int i = 0; i < steadyBreaksPerCycle; ++i) {
            setLight(directionalLightColor);
            co_await WaitForSeconds(Random::range(flashMin, flashMax));
            setLight(directionalLightFlickeringColor);
            co_await WaitForSeconds(Random::range(flashMin, flashMax));
        }
        // The last pass ends on the flash colour, so the steady one has to return before the long
        // wait.
        setLight(directionalLightColor);
        co_await WaitForSeconds(Random::range(quietMin, quietMax));
    }
}

void StormManager::setLight(const Color& color) {
    if (directionalLight) directionalLight->color = color;
}

void StormManager::reflect(Reflection<StormManager>& r) {
    r.field("thunder_Audio", &StormManager::thunder_Audio)
        .field("rain", &StormManager::rain)
        .field("stormSkyMaterial", &StormManager::stormSkyMaterial)
        .field("directionalLight", &StormManager::directionalLight)
        .field("directionalLightColor", &StormManager::directionalLightColor)
        .field("directionalLightFlickeringColor", &StormManager::directionalLightFlickeringColor)
        .method("ChangeToStormSky", &StormManager::ChangeToStormSky)
        .method("LightEffect", &StormManager::LightEffect);
}

}  // namespace fen
