#pragma once
// RenderSettings: the scene-wide look: the sky material and where ambient light comes from.
// Class-wide like the engine's own settings; a scene load puts them back to the defaults.

#include <string>
#include <vector>

#include "platform/core/Material.h"

namespace fen {

enum class AmbientMode { Skybox, Trilight, Flat };
const std::vector<std::string>& enumNames(AmbientMode);

class RenderSettings {
public:
    static Material* skybox() { return sky.get(); }
    static void setSkybox(Material* material) { sky = material; }
    static AmbientMode ambientMode() { return ambient; }
    static void setAmbientMode(AmbientMode mode) { ambient = mode; }
    static void reset();

private:
    static inline Ref<Material> sky;
    static inline AmbientMode ambient = AmbientMode::Flat;
};

// QualitySettings: the graphics quality level last applied (the window maps it to draw distance,
// shadows and resolution).
class QualitySettings {
public:
    static int level() { return current; }
    static void setQualityLevel(int value) { current = value; }

private:
    static inline int current = 0;
};

}  // namespace fen
