#pragma once
// BodyMaker: the low-poly, flat-shaded skin of an animal on its rig: a trunk that bends between
// hips, ribs and shoulders, a neck, a head with its ears, eyes, nose and horns, a jaw that opens,
// a tail in three pieces and legs of three segments with rounded joints. Each piece follows the
// bone it sits on; the trunk's vertices share their bones by where they lie along it.

#include "platform/anim/SkinnedModel.h"
#include "tools/modelgen/AnimalDescription.h"
#include "tools/modelgen/RigMaker.h"

namespace fen::tools {

class BodyMaker {
public:
    static void make(const AnimalDescription& d, const Rig& rig, SkinnedModel& out);
};

}  // namespace fen::tools
