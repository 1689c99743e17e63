#pragma once
// AudioClip: a named sound. Its samples are made by the sound back end from `synth` (a recipe such
// as "bite" or "thunder") or read from `file` in assets/sounds.

#include <string>

#include "platform/core/Asset.h"

namespace fen {

class AudioClip : public Asset {
public:
    using Asset::Asset;
    std::string synth;
    std::string file;
    float length = 1.0f;
};

}  // namespace fen
