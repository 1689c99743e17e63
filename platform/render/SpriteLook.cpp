/*
 * Matches the whole name, case included, against the fixed names before the ".png" ending. A bare
 * ".png" counts as an icon, and whether an icon file exists is not checked here.
 */
#include "platform/render/SpriteLook.h"

namespace fen {

SpriteShape SpriteLook::shapeOf(const std::string& sprite) {
    if (sprite.empty()) return SpriteShape::Flat;
    if (sprite == "panel" || sprite == "button" || sprite == "field") return SpriteShape::Panel;
    if (sprite == "frame") return SpriteShape::Frame;
    if (sprite == "dot" || sprite == "badge" || sprite == "circle") return SpriteShape::Disc;
    if (sprite == "lock" || sprite == "tick") return SpriteShape::Cover;
    if (sprite.size() > 4 && std::string_view(sprite).ends_with(".png")) return SpriteShape::Picture;
    return SpriteShape::Icon;
}

}  // namespace fen
