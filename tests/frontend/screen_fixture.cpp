/*
 * Drives a headless game with one finger and reads back what it draws. A touch, a move and a lift
 * each run one step, so the game has answered before the next action. labels() turns the draw
 * commands into texts with their ink boxes, and texts() and label() are built on it.
 */
#include "frontend/screen_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace korvath {
namespace {

// Unites the boxes of the glyphs' frames and shifts them by the text's alignment, so that a tap at
// the centre aims at the visible ink. The words need at least one glyph with a frame, or the
// limits keep their starting values.
Rect ink_of(const command::DrawText& text, std::string_view words) {
  const Font& font = *text.font;
  const double texel = 1.0 / font.density;
  Vec2 low{1e9, 1e9};
  Vec2 high{-1e9, -1e9};
  const double width = font.lay_out(words, [&](const Glyph& glyph, double pen) {
    const Frame& frame = glyph.frame;
    if (frame.width == 0) return;
    const Vec2 corner{pen + frame.offset_x * texel, frame.offset_y * texel};
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x + frame.width * texel),
            std::max(high.y, corner.y + frame.height * texel)};
  });
  // Align values 0, 1 and 2 give shares of 0, 0.5 and 1: a text 80 wide with value 1 starts 40
  // left of its position.
  const auto share = [](Align align) { return static_cast<int>(align) / 2.0; };
  const Vec2 origin = text.position - Vec2{width * share(text.style.horizontal),
                                           font.line_height * share(text.style.vertical)};
  return Rect::between(origin + low, origin + high);
}

}  // namespace

void ScreenTest::restart_with(std::string settings_file) {
  storage.files["KF_Revael.ini"] = std::move(settings_file);
  restart();
}

void ScreenTest::open(RoomId room) {
  app->enter(room);
  app->step();
}

void ScreenTest::touch(Vec2 point) {
  app->game.input().touch_at(0, point);
  app->step();
}

void ScreenTest::lift() {
  app->game.input().lift(0);
  app->step();
}

void ScreenTest::drag(Vec2 from, Vec2 to) {
  touch(from);
  touch(to);
  lift();
}

std::vector<command::DrawSprite> ScreenTest::sprites(std::string_view part_of_name) {
  auto found = drawn<command::DrawSprite>();
  std::erase_if(found,
                [&](const auto& one) { return one.sprite->name.find(part_of_name) == std::string::npos; });
  return found;
}

std::vector<Label> ScreenTest::labels() {
  constexpr std::size_t kOutlineCopies = 4;
  const auto commands = drawn<command::DrawText>();
  // The words are looked up in a second draw, so both draws must give the same texts.
  const DrawList& list = app->draw();
  std::vector<Label> found;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const std::string_view words = list.text_of(commands[i]);
    // Five equal texts in a row count as one outlined text: from i = 0 the index moves to 4, the
    // one drawn last and so on top.
    if (i + kOutlineCopies < commands.size() && list.text_of(commands[i + 1]) == words) i += kOutlineCopies;
    found.push_back(
        {std::string(words), commands[i].font, commands[i].style.colors[0], ink_of(commands[i], words)});
  }
  return found;
}

std::vector<std::string> ScreenTest::texts() {
  std::vector<std::string> found;
  for (const Label& one : labels()) found.push_back(one.text);
  return found;
}

Label ScreenTest::label(std::string_view text) {
  for (const Label& one : labels()) {
    if (one.text == text) return one;
  }
  throw std::runtime_error(std::string(to_string(app->room())) + " does not show " + std::string(text));
}

}  // namespace korvath
