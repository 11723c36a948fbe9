#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/catalogue.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace korvath {

enum class Blend : std::uint8_t { normal, additive };

// Replaces each colour in the top row of a palette sprite by the one below it in `row`.
// A device without the palette shader draws the colours as they are.
struct PaletteSwap {
  const Sprite* palette = nullptr;
  int row = 0;

  bool operator==(const PaletteSwap&) const = default;
};

struct SpriteStyle {
  Vec2 scale{1, 1};
  double angle = 0;
  Color tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
  PaletteSwap swap;
  double shown_width = 1;  // the part of the picture that is drawn, from its left edge
};

enum class Align : std::uint8_t { start, centre, end };

// Top left, top right, bottom right, bottom left.
using CornerColors = std::array<Color, 4>;

constexpr CornerColors plain(Color color) {
  return {color, color, color, color};
}

struct TextStyle {
  Align horizontal = Align::start;
  Align vertical = Align::start;
  CornerColors colors = plain(kWhite);  // of the corners of the whole line
  double alpha = 1;
  Vec2 scale{1, 1};
  double angle = 0;
};

struct ShapeStyle {
  Color color = kWhite;
  double alpha = 1;
  Blend blend = Blend::normal;
  bool outline = false;  // a line one unit wide in place of the filling
};

// What a frame is made of. Every opacity in a command is above 0 and at most 1.
namespace command {

// From here on this area fills the screen. A negative height turns it upside down.
struct Project {
  Rect area;
};

struct DrawSprite {
  const Sprite* sprite;
  const Frame* frame;
  Vec2 position;
  SpriteStyle style;
};

struct DrawText {
  const Font* font;
  std::size_t first;  // see DrawList::text_of
  std::size_t length;
  Vec2 position;
  TextStyle style;
};

struct DrawRectangle {
  Rect area;
  double corner_radius;
  ShapeStyle style;
};

struct DrawCircle {
  Vec2 centre;
  double radius;
  Color edge;  // the style's colour is that of the centre
  ShapeStyle style;
};

struct DrawLine {
  Vec2 from;
  Vec2 to;
  double width;
  ShapeStyle style;
};

// Seen in perspective from as far away as the projected area is wide. The texture is wrapped once round it,
// and it is turned about the x axis first, then about the y axis.
struct DrawSphere {
  const Sprite* texture;
  Vec2 centre;
  double radius;
  double x_rotation;
  double y_rotation;
  Color tint;
};

}  // namespace command

using DrawCommand =
    std::variant<command::Project, command::DrawSprite, command::DrawText, command::DrawRectangle,
                 command::DrawCircle, command::DrawLine, command::DrawSphere>;

// One frame, as commands from back to front. It begins black and keeps its memory from frame to frame.
class DrawList {
 public:
  void clear();

  // The atlases that the room uses, to be loaded before its first frame rather than in the middle of it.
  void set_atlases(std::span<const std::string> atlases) { atlases_ = atlases; }
  // Those of a room that is waiting to be returned to, which are not to be dropped in the meantime.
  void keep_atlases(std::span<const std::string> atlases);
  void project(const Rect& area);

  // Draws the whole part of `frame`, wrapped round the sprite's frames.
  void sprite(const Sprite& sprite, double frame, Vec2 position, SpriteStyle style = {});
  void text(const Font& font, std::string_view text, Vec2 position, TextStyle style = {});
  void rectangle(const Rect& area, ShapeStyle style) { rounded_rectangle(area, 0, style); }
  void rounded_rectangle(const Rect& area, double corner_radius, ShapeStyle style);
  void circle(Vec2 centre, double radius, ShapeStyle style) { circle(centre, radius, style.color, style); }
  void circle(Vec2 centre, double radius, Color edge, ShapeStyle style);
  void line(Vec2 from, Vec2 to, double width, ShapeStyle style);
  void sphere(const command::DrawSphere& sphere) { commands_.emplace_back(sphere); }

  std::span<const std::string> atlases() const { return atlases_; }
  std::span<const std::string_view> kept_atlases() const { return kept_atlases_; }
  const Rect& projection() const { return projection_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::string_view text_of(const command::DrawText& text) const {
    return std::string_view(texts_).substr(text.first, text.length);
  }

 private:
  std::span<const std::string> atlases_;
  std::vector<std::string_view> kept_atlases_;
  Rect projection_ = kScreenLayer;
  std::vector<DrawCommand> commands_;
  std::string texts_;
};

}  // namespace korvath
