/*
 * Checks which shape a sprite's name selects, with a table of names and their expected shapes.
 * Known names must match in full and in case, so "circle" is a disc while "Circle" is an icon.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteLook.h"

namespace fen::test {
namespace {

TEST(SpriteLookTest, ASpriteIsDrawnByItsWholeNameNeverByAPartOfIt) {
    struct Case {
        const char* sprite;
        SpriteShape shape;
    };
    // A name that ends in ".png" is a picture, but only with something before the ending:
    // "land_1.png" is one, while ".png" alone and "land_1.pngs" fall back to the icon, as unknown
    // names do.
    for (const Case& c :
         {Case{"", SpriteShape::Flat}, Case{"panel", SpriteShape::Panel}, Case{"button", SpriteShape::Panel},
          Case{"field", SpriteShape::Panel}, Case{"frame", SpriteShape::Frame}, Case{"dot", SpriteShape::Disc},
          Case{"badge", SpriteShape::Disc}, Case{"circle", SpriteShape::Disc}, Case{"lock", SpriteShape::Cover},
          Case{"tick", SpriteShape::Cover}, Case{"coin", SpriteShape::Icon},
          // Names that merely contain a round word are no discs.
          Case{"menu_background", SpriteShape::Icon}, Case{"round_frame", SpriteShape::Icon},
          Case{"dots", SpriteShape::Icon}, Case{"Circle", SpriteShape::Icon}, Case{"frames", SpriteShape::Icon},
          Case{"button_round", SpriteShape::Icon}, Case{"land_1.png", SpriteShape::Picture},
          Case{".png", SpriteShape::Icon}, Case{"land_1.pngs", SpriteShape::Icon}})
        EXPECT_EQ(SpriteLook::shapeOf(c.sprite), c.shape) << c.sprite;
}

}  // namespace
}  // namespace fen::test
