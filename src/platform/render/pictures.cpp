/*
 * Turns sprites and text into textured quads. A placement carries a picture's own units through
 * scale, angle and projection to canvas pixels. Each frame or glyph then gives a rectangle in
 * those units, another in texels, and an ink for each corner, and add_picture() joins the three in
 * the order of corners_of(). The texture is chosen in the mesh before each quad, because the mesh
 * divides texels by the size of its current texture.
 */
#include "platform/render/pictures.h"

#include <algorithm>
#include <cmath>

namespace korvath {
namespace {

using CornerInks = std::array<Rgba, 4>;

// Takes a picture's own units, from its origin, to pixels.
struct Placement {
  Vec2 origin;
  Vec2 across;
  Vec2 down;
  // Only for a picture that is neither turned nor scaled: one that is would jitter as it changes.
  bool on_whole_pixels = false;

  Vec2 to_pixels(Vec2 point) const { return origin + across * point.x + down * point.y; }
};

Placement place(const Projection& projection, Vec2 position, Vec2 scale, double angle) {
  const Vec2 across = polar(1, angle);
  const Vec2 down{-across.y, across.x};
  return {.origin = projection.to_pixels(position),
          .across = projection.offset_to_pixels(across * scale.x),
          .down = projection.offset_to_pixels(down * scale.y),
          .on_whole_pixels = angle == 0 && std::abs(scale.x) == 1 && scale.y == 1};
}

void add_picture(Mesh& mesh, Placement placement, const Rect& area, const Rect& texels,
                 const CornerInks& inks) {
  if (placement.on_whole_pixels) {
    const Vec2 corner = placement.to_pixels(area.corner());
    // A corner at 10.3 goes to 10, so the whole picture moves by -0.3 and keeps its size. The
    // placement is a copy, so each glyph of a text is rounded by itself.
    placement.origin += nearest_pixel_corner(corner) - corner;
  }
  std::array<Corner, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {placement.to_pixels(corners_of(area)[i]), inks[i], corners_of(texels)[i]};
  }
  mesh.add_quad(corners);
}

Recoloring recoloring_for(const PaletteSwap& swap, Textures& textures) {
  if (!swap.palette || swap.palette->frames.empty()) return {};
  const Frame& frame = swap.palette->frames.front();
  // Row 2 of a palette stored at density 2 begins 4 texels down. The top row holds the colours to
  // be replaced, so row 0 means no swap, as does a row beyond the picture.
  const int row = swap.row * swap.palette->density;
  if (row <= 0 || row >= frame.height) return {};
  const Picture palette = textures.picture(frame);
  return {palette.texture, palette.area, row};
}

Color mix(Color from, Color to, double share) {
  const auto channel = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// The colours of a text's four corners blend across the whole line, as across one picture.
class TextColors {
 public:
  TextColors(const TextStyle& style, const Rect& line) : style_(style), line_(line) {}

  CornerInks inks(const Rect& area) const {
    CornerInks inks;
    std::ranges::transform(corners_of(area), inks.begin(), [&](Vec2 point) { return ink_at(point); });
    return inks;
  }

 private:
  Rgba ink_at(Vec2 point) const {
    const auto share = [](double offset, double length) {
      // A point outside the line takes the colour of its nearest end, and a line without length
      // takes that of its start.
      return length > 0 ? std::clamp(offset / length, 0.0, 1.0) : 0.0;
    };
    const double across = share(point.x - line_.x, line_.width);
    const double down = share(point.y - line_.y, line_.height);
    const auto& [top_left, top_right, bottom_right, bottom_left] = style_.colors;
    const Color color = mix(mix(top_left, top_right, across), mix(bottom_left, bottom_right, across), down);
    return ink(color, style_.alpha);
  }

  const TextStyle& style_;
  Rect line_;
};

double aligned(Align align, double length) {
  if (align == Align::start) return 0;
  return align == Align::centre ? -length / 2 : -length;
}

}  // namespace

void add_sprite(Mesh& mesh, Textures& textures, const Projection& projection,
                const command::DrawSprite& draw) {
  const Sprite& sprite = *draw.sprite;
  const SpriteStyle& style = draw.style;
  Rect area = sprite.area(*draw.frame);
  // The right limit of what is shown, measured from the origin. With a size of 100, an origin of
  // 50 and 0.3 shown it is -20; a frame from -40 to 40 then keeps 20 / 80 = 0.25 of its width.
  const double cut = sprite.size.x * style.shown_width - sprite.origin.x;
  const double shown = std::min((cut - area.x) / area.width, 1.0);
  if (shown <= 0) return;

  auto [texture, texels] = textures.picture(*draw.frame);
  // Read from the right edge backwards, so that cutting the width below still trims the right side
  // of the area.
  if (sprite.mirrored) texels = {texels.right(), texels.y, -texels.width, texels.height};
  area.width *= shown;
  texels.width *= shown;

  const Rgba tint = ink(style.tint, style.alpha, style.blend);
  mesh.use_texture(*texture, recoloring_for(style.swap, textures));
  add_picture(mesh, place(projection, draw.position, style.scale, style.angle), area, texels,
              {tint, tint, tint, tint});
}

void add_text(Mesh& mesh, Textures& textures, const Projection& projection, const command::DrawText& draw,
              std::string_view text) {
  const Font& font = *draw.font;
  const TextStyle& style = draw.style;
  const Placement placement = place(projection, draw.position, style.scale, style.angle);
  const double width = font.width(text);
  const Vec2 start{aligned(style.horizontal, width), aligned(style.vertical, font.line_height)};
  const TextColors colors(style, {start.x, start.y, width, font.line_height});
  const double texel = 1.0 / font.density;

  font.lay_out(text, [&](const Glyph& glyph, double pen) {
    const Frame& frame = glyph.frame;
    // The pen comes from lay_out(), so skipping an empty glyph leaves the others in place.
    if (frame.width == 0) return;
    const Rect area{start.x + pen + frame.offset_x * texel, start.y + frame.offset_y * texel,
                    frame.width * texel, frame.height * texel};
    const Picture picture = textures.picture(frame);
    mesh.use_texture(*picture.texture);
    add_picture(mesh, placement, area, picture.area, colors.inks(area));
  });
}

}  // namespace korvath
