#pragma once
// AudioClip: a named sound. Its samples are made by the synthesiser from `synth` (a recipe such as
// "bite" or "thunder") or read from `file` (WAV or OGG) in assets/sounds. A `music` clip plays at the
// music volume, every other one at the effects volume.

#include <string>

#include "platform/core/Asset.h"

namespace fen {

class AudioClip : public Asset {
public:
    using Asset::Asset;
    std::string synth;
    std::string file;
    float length = 1.0f;
    bool music = false;
};

}  // namespace fen
