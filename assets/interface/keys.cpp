/*
 * Draws the touch keys from vector shapes and registers them as sprites. paint_key maps a 100-unit
 * square onto the wanted place, then paints a plate, the symbol chosen by symbol_of and the
 * details that engrave adds, in that order. add_touch_keys calls it for each entry of kTouchKeys
 * and for the pause key. Left and right keys share one symbol, which paint_key mirrors.
 */
#include "interface/keys.h"

#include <fmt/core.h>

#include "interface/look.h"

namespace bake {
namespace {

// Keys are drawn in a square from -50 to 50. Those that point somewhere point right.
using Symbol = std::vector<Path>;

Path arrow_head() {
  return {{22, 0}, {-8, 24}, {-3, 0}, {-8, -24}};
}

Symbol walk_symbol() {
  // The shaft runs to x 8, past the head's notch at -3 + 7 = 4, so the two parts overlap and
  // paint_inlay shows them as one arrow.
  return {placed(arrow_head(), {7, 0}), {{-27, -8}, {8, -7}, {8, 7}, {-27, 8}, {-22, 0}}};
}

Symbol jump_symbol() {
  Symbol symbol;
  // A negative quarter turn points the arrow up, because y grows downwards.
  for (const Path& part : walk_symbol()) symbol.push_back(placed(part, {0, -6}, 0.88, -kTurn / 4));
  symbol.push_back(spindle(curve({{-26, 27}, {26, 27}}), 6));
  return symbol;
}

Symbol leap_symbol() {
  return {tapered(curve({{-22, 20}, {-15, 3}, {-3, -8}, {12, -15}}), 3, 14),
          placed(arrow_head(), {11, -14}, 0.85, -0.45), spindle(curve({{-31, 27}, {5, 27}}), 6)};
}

Symbol dash_symbol() {
  const Path chevron{{-9, -22}, {1, -22}, {17, 0}, {1, 22}, {-9, 22}, {5, 0}};
  // The rear chevron's tip is at 17 - 4 = 13 and the front one's notch at 5 + 15 = 20; the gap of
  // 7 leaves room for two outlines of 2.6.
  return {placed(chevron, {15, 0}), placed(chevron, {-4, 0}), tapered(curve({{-35, 0}, {-8, 0}}), 1, 5),
          tapered(curve({{-31, -11}, {-14, -11}}), 1, 4), tapered(curve({{-31, 11}, {-14, 11}}), 1, 4)};
}

Symbol block_symbol() {
  return {loop({{0, -30},
                {0, -30},
                {12, -24},
                {25, -22},
                {25, -22},
                {23, 3},
                {14, 20},
                {0, 31},
                {0, 31},
                {-14, 20},
                {-23, 3},
                {-25, -22},
                {-25, -22},
                {-12, -24}})};
}

Symbol charge_symbol() {
  return {loop({{2, -34},
                {2, -34},
                {9, -20},
                {10, -7},
                {10, -7},
                {18, -16},
                {18, -16},
                {24, 4},
                {19, 21},
                {0, 30},
                {-19, 21},
                {-24, 5},
                {-19, -11},
                {-19, -11},
                {-13, -2},
                {-13, -2},
                {-9, -19}})};
}

Symbol technique_symbol() {
  Path star;
  // Odd points fall back to 11 and even ones reach out by turns to 36 and 25: i = 0 gives 36, 1
  // gives 11, 2 gives 25, 3 gives 11, 4 gives 36 again.
  for (int i = 0; i < 16; ++i) star.push_back(polar(i * kTurn / 16, i % 2 ? 11 : i % 4 ? 25 : 36));
  return {star};
}

Symbol attack_symbol() {
  Symbol symbol{loop({{-24, -2},
                      {-24, -2},
                      {25, -2},
                      {25, -2},
                      {23, 13},
                      {14, 22},
                      {14, 22},
                      {14, 30},
                      {14, 30},
                      {-14, 30},
                      {-14, 30},
                      {-14, 22},
                      {-14, 22},
                      {-23, 13}})};
  double left = -25;
  for (const double top : {-25, -29, -27, -22}) {
    // The height 4 - top puts the foot of each finger at y 4, inside the palm that begins at -2,
    // so no gap opens: a top of -29 gives a height of 33.
    symbol.push_back(rounded_rectangle(left, top, 12.5, 4 - top, 5.5));
    left += 12.5;
  }
  return symbol;
}

Symbol symbol_of(Key key) {
  switch (key) {
    case Key::left:
    case Key::right:
      return walk_symbol();
    case Key::jump:
      return jump_symbol();
    case Key::block:
      return block_symbol();
    case Key::jump_left:
    case Key::jump_right:
      return leap_symbol();
    case Key::dash_left:
    case Key::dash_right:
      return dash_symbol();
    case Key::charge:
      return charge_symbol();
    case Key::technique:
      return technique_symbol();
    case Key::attack:
      return attack_symbol();
    case Key::pause:
      break;
  }
  // Reached by pause, and by a Key that has no case above.
  return {rounded_rectangle(-19, -22, 13, 44, 3), rounded_rectangle(6, -22, 13, 44, 3)};
}

void paint_fingers(Canvas& canvas) {
  // These lines lie on the joints between the fingers of attack_symbol, at -12.5, 0 and 12.5, and
  // must move with them.
  for (const double x : {-12.5, 0.0, 12.5}) stroke(canvas, {{x, -22}, {x, 1}}, 2.2, look::kOutline);
  stroke(canvas, curve({{2, 3}, {12, 4}, {24, 3}}), 2.2, look::kOutline);
  look::paint_inlay(canvas, {rounded_rectangle(-27, -3, 32, 12, 6)}, 2.2, look::kIvory);
  stroke(canvas, {{-14, 22}, {14, 22}}, 2.2, look::kOutline);
}

// What is cut into the symbol.
void engrave(Canvas& canvas, Key key, Color body) {
  if (key == Key::attack) paint_fingers(canvas);
  // Filling with the body colour makes the shape look cut through to the plate.
  if (key == Key::technique) fill(canvas, look::lozenge({}, 7, 7), body);
  if (key == Key::charge) fill(canvas, placed(charge_symbol().front(), {0, 11}, 0.42), body);
  if (key == Key::block) {
    for (const Path& part : walk_symbol()) fill(canvas, placed(part, {0, 1}, 0.62, kTurn / 4), body);
  }
}

// The three action keys are round and coloured, so that they can be told apart from the corner of an eye.
std::optional<Color> action_color(Key key) {
  if (key == Key::charge) return rgb(0x1273c4);
  if (key == Key::technique) return rgb(0x178a48);
  if (key == Key::attack) return rgb(0x7d2cbd);
  return {};
}

struct NamedKey {
  const char* name;
  Key key;
};

constexpr NamedKey kTouchKeys[] = {
    {"left_air", Key::jump_left},  {"up", Key::jump},    {"right_air", Key::jump_right},
    {"left", Key::left},           {"y", Key::charge},   {"right", Key::right},
    {"left_dash", Key::dash_left}, {"down", Key::block}, {"right_dash", Key::dash_right},
    {"x", Key::technique},         {"z", Key::attack}};

}  // namespace

void paint_key(Canvas& canvas, Key key, Point corner, double side) {
  const Saved saved(canvas);
  const bool points_left = key == Key::left || key == Key::jump_left || key == Key::dash_left;
  cairo_translate(canvas.cairo(), corner.x + side / 2, corner.y + side / 2);
  // Set after the move, so that scaling and mirroring happen about the key's middle: a side of 64
  // makes one unit 0.64 wide, and a negative x scale turns right into left.
  cairo_scale(canvas.cairo(), (points_left ? -side : side) / 100, side / 100);

  const std::optional<Color> color = action_color(key);
  const Color body = color.value_or(faded(look::kLacquer, 0.7));
  // The rim's dark edge is 6 wide, 3 of it outside the outline, so the circle reaches 46 + 3 = 49
  // and stays within the square.
  look::paint_plate(canvas, color ? circle({}, 46) : look::chamfered(-45, -45, 90, 90, 15), body, 3);
  look::paint_inlay(canvas, symbol_of(key), 2.6, Ink::vertical(-10, 40, look::kIvory, look::kPaleGold));
  engrave(canvas, key, color.value_or(look::kLacquer));
}

void add_touch_keys(Atlas& atlas) {
  for (const NamedKey& entry : kTouchKeys) {
    atlas.add_sprite({.name = fmt::format("spr_vkey_{}_button", entry.name),
                      .format = {.width = 128, .height = 128, .density = 1},
                      .frames = 9},
                     [&](Canvas& canvas, int size) { paint_key(canvas, entry.key, {}, 64 + 8 * size); });
  }
  atlas.add_sprite({.name = "spr_vkey_pause_button", .format = {32, 32}},
                   [](Canvas& canvas, int) { paint_key(canvas, Key::pause, {}, 32); });
}

}  // namespace bake
