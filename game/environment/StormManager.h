#pragma once
// StormManager: turns a gameplay level into a thunderstorm: rain, storm sky, storm light and an
// endless cycle of thunder with lightning. One cycle (LightEffect) is a thunder clap with eight
// flashes of the sun light 0.1-0.2 s apart, then 5-10 s of quiet; then the next cycle starts. Every
// call of ChangeToStormSky adds one more independent cycle. The cycles run while the object is
// active, until the scene is unloaded. P is a developer shortcut for the storm.

#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Material.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Light.h"

namespace fen {

class StormManager : public Component {
public:
    static inline StormManager* instance = nullptr;

    Ref<AudioSource> thunder_Audio;
    Ref<GameObject> rain;
    Ref<Material> stormSkyMaterial;
    Ref<Light> directionalLight;
    Color directionalLightColor;
    Color directionalLightFlickeringColor;

    // Steps whose reference is not set are skipped, so a gap in the scene never aborts the level
    // set-up that called it.
    void ChangeToStormSky();
    Routine LightEffect();

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void reflect(Reflection<StormManager>& r);

private:
    void setLight(const Color& color);
};

}  // namespace fen
