/*
 * Reads back the commands that the drawing helpers put in a draw list, and checks two number
 * helpers. Nothing is rendered: later commands lie on top of earlier ones, so positions and list
 * indices describe what covers what.
 */
#include "core/drawing.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/numbers.h"

namespace korvath {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<Vec2> sprite_places(const DrawList& list) {
  std::vector<Vec2> places;
  for (const DrawCommand& command : list.commands()) {
    // Commands of other kinds are passed over, and the order is kept.
    if (const auto* sprite = std::get_if<command::DrawSprite>(&command)) places.push_back(sprite->position);
  }
  return places;
}

std::vector<command::DrawText> texts(const DrawList& list) {
  std::vector<command::DrawText> found;
  for (const DrawCommand& command : list.commands()) {
    if (const auto* text = std::get_if<command::DrawText>(&command)) found.push_back(*text);
  }
  return found;
}

TEST(DrawingTest, TilesStartOneTileLeftOfThePhaseAndReachPastTheView) {
  Sprite tile{.size = {256, 64}, .frames = {Frame{.width = 256, .height = 64}}};
  struct Case {
    double phase;
    Rect view;
    double first;
    int tiles;
  };
  // 600 / 256 + 640 / 256 + 1 = 5.84: tiles -1 to 5. 1280 / 256 + 1 = 6: tiles -1 to 5 again.
  const Case cases[] = {
      {0, {600, 0, 640, 720}, -256, 7}, {-100, kScreenLayer, -356, 7}, {300, kScreenLayer, -212, 7}};
  // The first place is the phase modulo 256, with its sign kept, less one tile: 300 gives 44 - 256
  // = -212, and -100 gives -356.
  for (const auto& [phase, view, first, tiles] : cases) {
    DrawList list;
    list.project(view);
    scr_draw_background_tiled_horizontal(list, tile, {phase, 40});
    std::vector<Vec2> wanted;
    for (int i = 0; i < tiles; ++i) wanted.push_back({first + 256 * i, 40});
    EXPECT_THAT(sprite_places(list), ElementsAreArray(wanted)) << phase;
  }
}

TEST(DrawingTest, TheOutlineIsFourUnturnedCopiesUnderTheGradientText) {
  const Font font{.glyphs = {{U'7', Glyph{.advance = 30}}, {U'H', Glyph{.advance = 12}}}};
  const Color red{241, 59, 34};
  DrawList list;
  const TextStyle face{.colors = kOrangePair.corners(), .alpha = 0.5, .scale = {2, 2}, .angle = 30};
  scr_draw_text_outline_transformed(list, font, "7", {100, 50}, face,
                                    {.width = 20, .color = red, .alpha = 0.8});

  const std::vector<command::DrawText> drawn = texts(list);
  ASSERT_EQ(drawn.size(), 5U);
  std::vector<Vec2> places;
  for (const command::DrawText& text : drawn) places.push_back(text.position);
  // An outline width of 20 moves the copies by 20 along the axes, neither doubled by the scale nor
  // turned by the angle of 30. The left, right, upper and lower copies come first and the face
  // last.
  EXPECT_THAT(places, ElementsAre(Vec2{80, 50}, Vec2{120, 50}, Vec2{100, 30}, Vec2{100, 70}, Vec2{100, 50}));
  const auto is_outline = [&](const command::DrawText& text) {
    // The copies share the face's angle and scale but have their own color and alpha.
    return text.style.colors == plain(red) && text.style.alpha == 0.8 && text.style.angle == 30 &&
           text.style.scale == Vec2{2, 2};
  };
  EXPECT_TRUE(std::all_of(drawn.begin(), drawn.begin() + 4, is_outline));
  EXPECT_EQ(drawn[4].style.colors,
            (CornerColors{kOrangePair.first, kOrangePair.second, kOrangePair.first, kOrangePair.second}));
  EXPECT_EQ(drawn[4].style.alpha, 0.5);
}

TEST(DrawingTest, TheSecondTextFollowsAtTheFirstOnesWidthInItsOwnFontAndColors) {
  const Font digits{.glyphs = {{U'1', Glyph{.advance = 30}}, {U'8', Glyph{.advance = 34}}}};
  const Font caption{.glyphs = {{U'H', Glyph{.advance = 12}}}};
  DrawList list;
  scr_draw_two_text_outline_width(list, {digits, "18", kGreenPair}, {caption, "H", kOrangePair}, {128, 144},
                                  {}, {.width = 4});
  const std::vector<command::DrawText> drawn = texts(list);
  // Each text makes four outline copies and a face, so the faces are at 4 and 9, and 5 is the left
  // copy of the second text.
  ASSERT_EQ(drawn.size(), 10U);
  EXPECT_EQ(drawn[4].font, &digits);
  EXPECT_EQ(drawn[4].style.colors, kGreenPair.corners());
  EXPECT_EQ(drawn[9].font, &caption);
  // The 64 is the width of "18" in the first font, 30 + 34; the outline adds nothing to it.
  EXPECT_EQ(drawn[9].position, (Vec2{128 + 64, 144}));
  EXPECT_EQ(drawn[9].style.colors, kOrangePair.corners());
  EXPECT_EQ(drawn[5].position, (Vec2{128 + 64 - 4, 144}));
}

TEST(NumbersTest, DistanceIsTheLargerGapAndAnApproachNeverOvershoots) {
  // The gaps are 3 and 4, and the larger counts, not the diagonal of 5.
  EXPECT_EQ(scr_distance_to_target({0, 0}, {3, -4}), 4);
  EXPECT_EQ(scr_distance_to_target({7, 7}, {7, 7}), 0);

  std::vector<double> approach{0.25};
  for (int i = 0; i < 4; ++i) approach.push_back(scr_sfx_min_max(approach.back(), 0, 0.1));
  // The third value carries the rounding of two subtractions of 0.1. It is less than one stride
  // from 0, so the next step lands on the target exactly and stays there.
  EXPECT_THAT(approach, ElementsAre(0.25, 0.15, 0.04999999999999999, 0, 0));
  // Below the target the stride is added, with the same stop at the target.
  EXPECT_EQ(scr_sfx_min_max(-0.05, 0, 0.1), 0);
  EXPECT_DOUBLE_EQ(scr_sfx_min_max(-1, 0, 0.1), -0.9);
  EXPECT_EQ(scr_sfx_min_max(3, 3, 0.1), 3);
}

}  // namespace
}  // namespace korvath
