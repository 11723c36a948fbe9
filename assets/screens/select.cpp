/*
 * Paints the arrows and the tag of the selection screens. One routine draws both sets of arrows:
 * it moves and turns the canvas to suit the frame, then draws the same left-pointing shape around
 * the origin. The character arrows look their frame up in a table, while the stage arrows use the
 * frame number itself as the state.
 */
#include "screens/select.h"

#include "interface/look.h"

namespace bake {
namespace {

constexpr Format kArrow{200, 200};

// The order matters: the stage arrows cast frames 0 to 2 straight to these values.
enum class State { normal, pressed, disabled };

struct ArrowFrame {
  State state;
  bool upward = false;
};

// Indexed by frame number, so frame 3 is the pressed arrow that points up.
constexpr ArrowFrame kCharacterArrows[] = {{State::normal},       {State::pressed},
                                           {State::normal, true}, {State::pressed, true},
                                           {State::disabled},     {State::disabled, true}};

// A spearhead that points left, `setback` units behind the middle of its touch box.
void paint_arrow(Canvas& canvas, ArrowFrame frame, double setback) {
  const bool pressed = frame.state == State::pressed;
  cairo_translate(canvas.cairo(), kArrow.width / 2.0, kArrow.height / 2.0);
  // A quarter turn takes the tip from (-38, 0) to (0, -38), which is up, as y grows downwards.
  if (frame.upward) cairo_rotate(canvas.cairo(), kTurn / 4);
  // Follows the turn, so the setback runs along the arrow's own axis: 46 moves a left arrow right
  // and an upward one down.
  cairo_translate(canvas.cairo(), setback, 0);
  if (pressed) cairo_scale(canvas.cairo(), 0.92, 0.92);

  const Path head = loop({{-38, 0},
                          {-38, 0},
                          {-2, -26},
                          {32, -54},
                          {32, -54},
                          {26, -26},
                          {24, 0},
                          {26, 26},
                          {32, 54},
                          {32, 54},
                          {-2, 26}});
  layer(canvas, 4, pressed ? 0.9 : 0.5,
        [&](Canvas& halo) { stroke_around(halo, head, 12, pressed ? look::kGold : look::kOutline); });
  look::paint_plate(canvas, head, pressed ? rgb(0xe2531f) : look::kLacquer, 3.6);
  look::paint_inlay(canvas, {{{-22, 0}, {15, -28}, {-3, 0}, {15, 28}}}, 1.2, look::kIvory);
  fill(canvas, look::lozenge({11, 0}, 5, 5), look::gilt(-5, 5));
  // Comes last, so that it dulls the plate and its ornaments alike.
  if (frame.state == State::disabled) tint(canvas, rgb(0x4a4d5a, 0.72));
}

// A pennant that hangs in from the screen's right edge; its text is centred 95 units in and 68 down.
void paint_tag(Canvas& canvas, int) {
  // Runs to 200 in a picture 190 wide, so the right border falls outside and the pennant seems to
  // continue past the screen.
  const Path pennant{{6, 68}, {32, 32}, {200, 32}, {200, 104}, {32, 104}};
  layer(canvas, 3, 0.5, [&](Canvas& shadow) { fill(shadow, placed(pennant, {3, 5}), look::kOutline); });
  look::paint_plate(canvas, pennant, look::kLacquer, 3);
  stroke(canvas, {{200, 40}, {36, 40}, {16, 68}, {36, 96}, {200, 96}}, 1, faded(look::kGold, 0.55));
  look::paint_inlay(canvas, {look::lozenge({10, 68}, 7, 7)}, 1.5, look::gilt(60, 76));
}

}  // namespace

void add_select_pictures(Atlas& atlas) {
  // Set back towards the fighter, the inner arrows leave room for the "VS" between them.
  atlas.add_sprite({.name = "spr_character_select_buttons", .format = kArrow, .frames = 6},
                   [](Canvas& canvas, int frame) { paint_arrow(canvas, kCharacterArrows[frame], 46); });
  atlas.add_sprite({.name = "spr_stage_selectbuttons", .format = kArrow, .frames = 3},
                   [](Canvas& canvas, int frame) { paint_arrow(canvas, {static_cast<State>(frame)}, 0); });
  atlas.add_sprite({.name = "spr_character_select_tag", .format = {190, 136}}, paint_tag);
}

}  // namespace bake
