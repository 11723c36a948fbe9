/*
 * Records a frame as a list of commands, leaving out sprites, text and shapes that would not show.
 * Sprites, fonts and pictures are kept by pointer and must outlive the recorded frame, while the
 * characters of all texts are copied into one string.
 */
#include "engine/draw_list.h"

#include "engine/real.h"

namespace korvath {
namespace {

// Limits an opacity to 1, and tells whether anything would show.
bool limit_opacity(double& alpha) {
  alpha = std::min(alpha, 1.0);
  return is_above(alpha, 0);
}

}  // namespace

void DrawList::clear() {
  atlases_ = {};
  kept_atlases_.clear();
  // No command records this, so whoever carries out the list has to start from the screen layer.
  projection_ = kScreenLayer;
  commands_.clear();
  texts_.clear();
}

void DrawList::keep_atlases(std::span<const std::string> atlases) {
  // Stores views only: the strings must stay alive until the next clear().
  kept_atlases_.insert(kept_atlases_.end(), atlases.begin(), atlases.end());
}

void DrawList::project(const Rect& area) {
  if (area == projection_) return;
  projection_ = area;
  commands_.emplace_back(command::Project{area});
}

void DrawList::sprite(const Sprite& sprite, double frame, Vec2 position, SpriteStyle style) {
  if (sprite.frames.empty() || !limit_opacity(style.alpha)) return;
  // Negative frames count as 0, since converting them to an unsigned type would be undefined. With
  // 6 frames, 7.8 gives 7 % 6 = 1.
  const Frame& picture = sprite.frames[static_cast<std::size_t>(std::max(frame, 0.0)) % sprite.frames.size()];
  if (picture.width > 0) commands_.emplace_back(command::DrawSprite{&sprite, &picture, position, style});
}

void DrawList::text(const Font& font, std::string_view text, Vec2 position, TextStyle style) {
  if (!limit_opacity(style.alpha)) return;
  // Read the size before appending: it is where this text starts. An offset stays valid when the
  // string grows and moves.
  commands_.emplace_back(command::DrawText{&font, texts_.size(), text.size(), position, style});
  texts_ += text;
}

void DrawList::rounded_rectangle(const Rect& area, double corner_radius, ShapeStyle style) {
  if (limit_opacity(style.alpha)) commands_.emplace_back(command::DrawRectangle{area, corner_radius, style});
}

void DrawList::circle(Vec2 centre, double radius, Color edge, ShapeStyle style) {
  if (limit_opacity(style.alpha)) commands_.emplace_back(command::DrawCircle{centre, radius, edge, style});
}

void DrawList::line(Vec2 from, Vec2 to, double width, ShapeStyle style) {
  if (limit_opacity(style.alpha)) commands_.emplace_back(command::DrawLine{from, to, width, style});
}

}  // namespace korvath
