#pragma once
// GameRadar: the minimap radar's content from the game's minimap: the player its controller follows
// at the centre, turned with the player when the controller turns, and every live minimap marker.

#include "platform/render/RadarView.h"

namespace fen {

class GameRadar : public RadarSource {
public:
    bool read(RadarView& view) override;
};

}  // namespace fen
