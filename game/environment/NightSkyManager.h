#pragma once
// NightSkyManager: turns a gameplay level into night (sky, sun colour, ambience). The gameplay
// controller calls it through `instance` when it sets up the night level; Space does the same as a
// developer shortcut. Nothing turns the night off again: a new level loads the scene afresh.

#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Material.h"
#include "platform/graphics/Light.h"

namespace fen {

class NightSkyManager : public Component {
public:
    static inline NightSkyManager* instance = nullptr;

    Ref<Material> nighSkyMaterial;
    Ref<Light> directionalLight;
    Color directionalLightColor;
    Ref<AudioSource> nightAmbience;

    // Each step is skipped when its reference is not set, so a gap in the scene never aborts the
    // level set-up that called it.
    void ChangeToNightSky();

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void reflect(Reflection<NightSkyManager>& r);
};

}  // namespace fen
