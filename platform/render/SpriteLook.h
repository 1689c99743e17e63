#pragma once
// SpriteLook: how the screens draw an Image, by its sprite's own name (the whole name, never a part
// of it, so "menu_background" is no disc):
//   (no sprite)                  a flat rectangle; on a button its corners are rounded
//   "panel", "button", "field"   a nine-slice panel, tinted by the Image's colour
//   "frame"                      an outline with a soft glow inside it, never a fill, so a selection
//                                marker leaves its label readable
//   "dot", "badge", "circle"     a disc
//   "lock", "tick"               a cover in the Image's colour with the icon in its top-right corner,
//                                so the cover's label stays readable
//   "NAME.png"                   the picture assets/ui/NAME.png (a land rendered by the game), filling
//                                the element and cropped to keep its proportions
//   any other name               the icon assets/ui/NAME.svg, kept in its proportions and tinted by
//                                the colour; on a button it sits on a tinted panel, untinted
//   a name without an icon file  a flat rectangle

#include <string>
#include <string_view>

namespace fen {

enum class SpriteShape { Flat, Panel, Frame, Disc, Cover, Icon, Picture };

class SpriteLook {
public:
    static SpriteShape shapeOf(const std::string& sprite);
};

}  // namespace fen
