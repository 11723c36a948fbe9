/*
 * Draws small scenes offscreen and compares single pixels with colors worked out by hand. A test
 * fills list_, render() draws it and stores the picture in screen_, and at(), row() and around()
 * read from there, so they show nothing new until render() has run again. Positions in the list
 * are in units of the projection last set: one pixel each by default, two with kHalfScreenLayer on
 * the standard canvas. Positions given to the readers are pixels.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/offscreen_display.h"
#include "platform/test_card.h"

namespace korvath {
namespace {

using testing::ElementsAre;

constexpr Color kGrey{100, 100, 100};

auto near(Color expected, int tolerance = 2) {
  return testing::Truly([=](Color color) {
    return std::max({std::abs(color.red - expected.red), std::abs(color.green - expected.green),
                     std::abs(color.blue - expected.blue)}) <= tolerance;
  });
}

class RendererTest : public testing::Test {
 protected:
  explicit RendererTest(Size window = kCanvasSize) : display_(card_.catalogue, window) {}

  const Sprite& sprite(std::string_view name) const { return card_.catalogue.sprite(name); }
  void render() { screen_ = display_.render(list_); }

  Color at(int x, int y) const {
    const Rgba& pixel = screen_.at(x, y);
    return {pixel.red, pixel.green, pixel.blue};
  }

  std::vector<Color> row(int x, int y, int length) const {
    std::vector<Color> colors(length);
    std::ranges::generate(colors, [&] { return at(x++, y); });
    return colors;
  }

  // The four pixels that meet at a point, clockwise from the top left.
  std::array<Color, 4> around(int x, int y) const {
    // The point is a corner between pixels, so the pixel with the same numbers is the one to its
    // lower right.
    return {at(x - 1, y - 1), at(x, y - 1), at(x, y), at(x - 1, y)};
  }

  // Must come before display_, whose constructor takes the catalogue from it.
  TestCard card_;
  OffscreenDisplay display_;
  DrawList list_;
  Bitmap screen_{{}};
};

TEST_F(RendererTest, ASpriteBetweenPixelsStaysCrispWhicheverWayItFaces) {
  // The view starts at (100, 50) with two pixels to the unit, so 110.2 lands on 20.4 and 60.3 on
  // 20.6, which snap to 20 and 21. Each texel then covers exactly one pixel, and no colors mix.
  list_.project({100, 50, 640, 360});
  list_.sprite(sprite("spr_card"), 0, {110.2, 60.3});
  list_.sprite(sprite("spr_mirror"), 0, {200.2, 60.3});
  list_.sprite(sprite("spr_card"), 0, {300.2, 60.3}, {.scale = {-1, 1}});
  render();
  EXPECT_THAT(around(20, 21), ElementsAre(kBlack, kBlack, kRed, kBlack));
  EXPECT_THAT(around(20 + 16, 21 + 16), ElementsAre(kRed, kGreen, kBlue, kYellow));
  EXPECT_THAT(around(20 + 32, 21 + 32), ElementsAre(kBlue, kBlack, kBlack, kBlack));
  EXPECT_THAT(around(200 - 16, 21 + 16), ElementsAre(kGreen, kRed, kYellow, kBlue));
  EXPECT_THAT(around(400 - 16, 21 + 16), ElementsAre(kGreen, kRed, kYellow, kBlue));
}

TEST_F(RendererTest, SpritesTurnCounterclockwiseAndAProjectionCanBeUpsideDown) {
  list_.project(kHalfScreenLayer);
  // A turn about the top left corner at pixel (100, 100) sends the top edge upwards, so the sprite
  // fills 100 to 132 across and 68 to 100 down, with red at the bottom left.
  list_.sprite(sprite("spr_card"), 0, {50, 50}, {.angle = 90});
  // With a negative height y grows upwards: 50 lands on (50 - 360) / -360 * 720 = 620.
  list_.project({0, 360, 640, -360});
  list_.sprite(sprite("spr_card"), 0, {50, 50});
  render();
  EXPECT_THAT(around(100 + 16, 100 - 16), ElementsAre(kGreen, kBlue, kYellow, kRed));
  EXPECT_THAT(around(100 + 16, 620 - 16), ElementsAre(kYellow, kBlue, kGreen, kRed));
}

TEST_F(RendererTest, APartOfASpriteIsCutOffNotSqueezed) {
  list_.project(kHalfScreenLayer);
  // Of 32 texels 18 are shown at their usual scale: 16 red, 2 green, then nothing. The mirrored
  // sprite is cut at its right as seen on the screen, and so keeps all its green. A negative width
  // draws nothing.
  list_.sprite(sprite("spr_card"), 0, {0, 0}, {.shown_width = 18.0 / 32});
  list_.sprite(sprite("spr_mirror"), 0, {16, 20}, {.shown_width = 18.0 / 32});
  list_.sprite(sprite("spr_card"), 0, {20, 40}, {.shown_width = -0.5});
  render();
  EXPECT_THAT(row(15, 5, 4), ElementsAre(kRed, kGreen, kGreen, kBlack));
  EXPECT_THAT(row(15, 45, 4), ElementsAre(kGreen, kRed, kRed, kBlack));
  EXPECT_THAT(row(0, 85, 80), testing::Each(kBlack));
}

TEST_F(RendererTest, NormalBlendingCoversAndAdditiveBlendingAdds) {
  list_.rectangle(kScreenLayer, {.color = kGrey});
  // Half of the tint over half of the grey gives 100 + 50 = 150 for red; added to the whole grey
  // it gives 200. The rectangle at full strength reaches 300, which stops at 255.
  list_.sprite(sprite("spr_white"), 0, {0, 0}, {.tint = {200, 0, 40}, .alpha = 0.5});
  list_.sprite(sprite("spr_white"), 0, {20, 0},
               {.tint = {200, 0, 40}, .alpha = 0.5, .blend = Blend::additive});
  list_.rectangle({40, 0, 16, 16}, {.color = {200, 0, 40}, .blend = Blend::additive});
  render();
  EXPECT_THAT(at(8, 8), near({150, 50, 70}));
  EXPECT_THAT(at(28, 8), near({200, 100, 120}));
  EXPECT_EQ(at(48, 8), (Color{255, 100, 140}));
}

TEST_F(RendererTest, ThePaletteSwapReplacesExactlyTheColorsThatItLists) {
  const Sprite& costume = sprite("spr_costume");
  list_.project(kHalfScreenLayer);
  // Row 0 of the palette holds the original colors, so that copy comes out unchanged. The last
  // column has alpha 128, which the swap must keep: skin over black gives 200 * 128 / 255 = 100.
  for (const int palette_row : {1, 2, 0}) {
    list_.sprite(costume, 0, {0, 10.0 * palette_row}, {.swap = {&sprite("spr_palette"), palette_row}});
  }
  // At 3.3 pixels to the texel, filtering before the look-up would mix neighbouring columns into
  // colors that the palette doesn't list, and they would show here.
  list_.sprite(costume, 0, {0, 30}, {.scale = {3.3, 1}, .swap = {&sprite("spr_palette"), 2}});
  render();
  EXPECT_THAT(row(0, 2, 4), ElementsAre(kSkin, kAlmostSkin, kRed, near({100, 75, 50})));
  EXPECT_THAT(row(0, 22, 4), ElementsAre(kBlue, kGreen, kRed, near({0, 0, 128})));
  EXPECT_THAT(row(0, 42, 4), ElementsAre(kYellow, kYellow, kRed, near({128, 128, 0})));
  EXPECT_THAT(row(0, 62, 10), testing::Each(testing::AnyOf(kYellow, kRed)));
}

TEST_F(RendererTest, WithoutThePaletteShaderASpriteKeepsItsColors) {
  // Draws into the window of display_, so the picture is taken from there; render() would use the
  // renderer of display_ instead.
  Renderer renderer(card_.catalogue, "this does not compile");
  list_.project(kHalfScreenLayer);
  list_.sprite(sprite("spr_costume"), 0, {0, 0}, {.swap = {&sprite("spr_palette"), 1}});
  renderer.draw(list_, kCanvasSize);
  screen_ = display_.window.screenshot();
  EXPECT_THAT(row(0, 2, 3), ElementsAre(kSkin, kAlmostSkin, kRed));
}

// Two glyphs 32 wide, 40 apart: the line runs from 160 to 240, and from 68 to 100. The top edges of the
// glyphs lie 0, 0.4, 0.5 and 0.9 of the way from red to green; the bottom edge of the last 0.9 of the way
// from yellow to blue.
TEST_F(RendererTest, TheFourCornerColorsOfATextBlendAcrossItsWholeLine) {
  list_.text(card_.catalogue.font("fnt_blocks"), "AA", {200, 100},
             {.horizontal = Align::centre, .vertical = Align::end, .colors = {kRed, kGreen, kBlue, kYellow}});
  render();
  EXPECT_THAT(around(160, 68), ElementsAre(kBlack, kBlack, near(kRed, 10), kBlack));
  EXPECT_THAT(around(192, 68), ElementsAre(kBlack, kBlack, kBlack, near({153, 102, 0}, 10)));
  EXPECT_THAT(around(200, 68), ElementsAre(kBlack, kBlack, near({128, 128, 0}, 10), kBlack));
  EXPECT_THAT(around(232, 68), ElementsAre(kBlack, kBlack, kBlack, near({26, 230, 0}, 10)));
  EXPECT_THAT(around(160, 100), ElementsAre(kBlack, near(kYellow, 10), kBlack, kBlack));
  EXPECT_THAT(around(232, 100), ElementsAre(near({26, 26, 230}, 10), kBlack, kBlack, kBlack));
}

TEST_F(RendererTest, RectanglesAreRoundedOrOutlinedWithinTheirArea) {
  list_.project(kHalfScreenLayer);
  list_.rounded_rectangle({10, 10, 50, 30}, 10, {.color = kRed});
  list_.rectangle({100, 10, 50, 30}, {.color = kGreen, .outline = true});
  render();
  EXPECT_THAT(row(19, 50, 2), ElementsAre(kBlack, near(kRed)));
  EXPECT_THAT(row(119, 50, 2), ElementsAre(near(kRed), kBlack));
  // The arc crosses the diagonal 20 * (1 - sqrt(0.5)) = 5.9 pixels from the corner.
  EXPECT_THAT((std::array{at(24, 24), at(27, 27)}), ElementsAre(kBlack, kRed));
  EXPECT_THAT(row(199, 50, 4), ElementsAre(near(kBlack), near(kGreen), near(kGreen), near(kBlack)));
  EXPECT_THAT(row(297, 50, 4), ElementsAre(near(kBlack), near(kGreen), near(kGreen), near(kBlack)));
}

TEST_F(RendererTest, CirclesFadeToTheirEdgeColorAndLinesHaveTheirWidth) {
  // The third argument is the color at the edge and .color the one in the middle, so half way out
  // there is an equal mix.
  list_.circle({200, 200}, 100, kBlue, {.color = kRed});
  list_.circle({500.5, 200.5}, 100, {.color = kGreen, .outline = true});
  list_.line({700, 100}, {700, 300}, 3, {.color = kYellow});
  // Two pixels on either side, measured across the slant, make 2 * sqrt(2) = 2.8 along a row, so
  // pixels 4 away stay black.
  list_.line({800, 100}, {900, 200}, 4, {.color = kYellow});
  render();
  EXPECT_THAT(at(200, 200), near(kRed, 4));
  EXPECT_THAT(at(200, 250), near({127, 0, 127}, 4));
  EXPECT_THAT(row(298, 200, 3), ElementsAre(near(kBlue, 8), testing::_, kBlack));
  // The ring runs from 99 to 100, and so covers half of each of two pixels.
  EXPECT_THAT(row(598, 200, 4), ElementsAre(kBlack, near({0, 127, 0}, 8), near({0, 127, 0}, 8), kBlack));
  EXPECT_THAT(row(698, 200, 5),
              ElementsAre(near(kBlack), near(kYellow), kYellow, near(kYellow), near(kBlack)));
  EXPECT_THAT((std::array{at(846, 150), at(850, 150), at(854, 150)}), ElementsAre(kBlack, kYellow, kBlack));
}

TEST_F(RendererTest, ASphereShowsTheTintedSideThatFacesTheEye) {
  // The card's lower half is wrapped round the near pole, its left half round the top of the sphere.
  const auto quarters_seen = [&](const Rect& area, double x_rotation, Color tint) {
    list_.clear();
    list_.project(area);
    list_.sphere({&sprite("spr_card"), {640, 360}, 128, x_rotation, 0, tint});
    render();
    return std::array{at(640, 300), at(640, 420)};
  };
  EXPECT_THAT(quarters_seen(kScreenLayer, 0, kWhite), ElementsAre(kYellow, kBlue));
  EXPECT_THAT(quarters_seen({0, 720, 1280, -720}, 0, kWhite), ElementsAre(kBlue, kYellow));
  // Half a turn brings the red and green quarters to the front. The tint multiplies, so green
  // becomes black and red stays.
  EXPECT_THAT(quarters_seen(kScreenLayer, 180, kRed), ElementsAre(kBlack, kRed));

  // Called only for the picture that it leaves in screen_.
  quarters_seen(kScreenLayer, 0, kWhite);
  // From 1280 away, its outline has a radius of 128 / sqrt(1 - 0.1 * 0.1) = 128.6.
  EXPECT_THAT((std::array{at(640, 360 + 128), at(640, 360 + 129)}), ElementsAre(kBlue, kBlack));
}

TEST_F(RendererTest, PagesBlendModesShapesAndPalettesShareDrawCalls) {
  for (int i = 0; i < 200; ++i) {
    list_.sprite(sprite("spr_white"), 0, {0, 0}, {.blend = Blend::additive});
    list_.sprite(sprite("spr_costume"), 0, {0, 0}, {.swap = {&sprite("spr_palette"), 1}});
    list_.rectangle({100, 0, 10, 10}, {.color = kSkin});
    list_.sprite(sprite("spr_costume"), 0, {200, 0}, {.scale = {2, 2}});
  }
  render();
  // Each of the 800 items differs from the one before it in page, blending, palette or shape; a
  // batch that ended there would need 800 calls.
  EXPECT_EQ(display_.renderer.draw_calls(), 2);
  EXPECT_THAT((std::array{at(105, 5), at(200, 2)}), testing::Each(kSkin));
}

class ScaledRendererTest : public RendererTest,
                           public testing::WithParamInterface<std::pair<Size, Letterbox>> {
 protected:
  ScaledRendererTest() : RendererTest(GetParam().first) {}
};

TEST_P(ScaledRendererTest, TilesFillTheLetterboxWithoutASeamAndLeaveTheBarsBlack) {
  list_.project(kHalfScreenLayer);
  // The tiles start off the pixel grid and reach 661.75 across and 191.25 down, past the right
  // edge and under the red rectangle, which itself runs out of the bottom and has to be cut off
  // there.
  for (int tile = 0; tile < 42 * 12; ++tile) {
    const auto [down, across] = std::div(tile, 42);
    list_.sprite(sprite("spr_white"), 0, {across * 16 - 10.25, down * 16 - 0.75});
  }
  list_.rectangle({0, 180, 640, 400}, {.color = kRed});
  render();

  const auto [left, top, size] = GetParam().second;
  EXPECT_THAT(row(left, top + size.height / 3, size.width), testing::Each(kWhite));
  EXPECT_EQ(at(left, top), kWhite);
  EXPECT_EQ(at(left + size.width - 1, top + size.height - 1), kRed);
  // The picture is all white and red, so a spill into the bars or a black seam between tiles would
  // change this count.
  const auto black = std::ranges::count(screen_.pixels, Rgba{0, 0, 0, 255});
  EXPECT_EQ(std::ssize(screen_.pixels) - black, size.width * size.height);
}

// At 16 to 9, a width of 1024 gives a height of 576 and bars of (768 - 576) / 2 = 96. Of 81 spare
// rows the upper bar gets 40. The widths name the tests and so must differ.
INSTANTIATE_TEST_SUITE_P(Windows, ScaledRendererTest,
                         testing::Values(std::pair(Size{1024, 768}, Letterbox{0, 96, {1024, 576}}),
                                         std::pair(Size{2100, 900}, Letterbox{250, 0, {1600, 900}}),
                                         std::pair(Size{1280, 801}, Letterbox{0, 40, {1280, 720}})),
                         [](const auto& test) { return std::to_string(test.param.first.width); });

}  // namespace
}  // namespace korvath
