#include "platform/render/SpriteLook.h"

namespace fen {

SpriteShape SpriteLook::shapeOf(const std::string& sprite) {
    if (sprite.empty()) return SpriteShape::Flat;
    if (sprite == "panel" || sprite == "button" || sprite == "field") return SpriteShape::Panel;
    if (sprite == "frame") return SpriteShape::Frame;
    if (sprite == "dot" || sprite == "badge" || sprite == "circle") return SpriteShape::Disc;
    if (sprite == "lock" || sprite == "tick") return SpriteShape::Cover;
    return SpriteShape::Icon;
}

}  // namespace fen
