/*
 * Draws the eye in the title's moon and leads from there to the main menu. A touch starts the
 * reveal, which raises the eye's opacity step by step. At full opacity the emblem creates a second
 * instance that darkens the screen at its own pace and then changes the room.
 */
#include "frontend/title_emblem.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/real.h"

namespace korvath {
namespace {

// Both speeds are added once a step: the eye takes about 1 / 0.01 = 100 steps to open, and the
// fade then about 1 / 0.008 = 125.
constexpr double kRevealSpeed = 0.01;
constexpr double kFadeSpeed = 0.008;

constexpr Color kDiscColor{128, 17, 45};
constexpr Color kGlowColor{255, 0, 0};
constexpr double kDiscRadius = 130;  // just covers the moon
constexpr double kPupilRadius = 16;
// Pairs one unit apart, so each ring looks thicker than a single outline. The commas lie on or
// near them: {0, -45} is 45 from the centre.
constexpr double kRingRadii[] = {110, 109, 78, 77, 46, 45};
constexpr double kRingAlpha = 0.2;

struct Comma {
  Vec2 offset;
  double angle;
};

constexpr Vec2 kCommaScale{0.18, 0.18};
constexpr Comma kCommas[] = {
    {{0, -45}, 90},   {{42, 15}, 315},   {{-38, 28}, 215},  // inner ring
    {{10, 78}, 265},  {{-72, -24}, 125}, {{68, -38}, 20},   // middle ring
    {{-8, -108}, 45}, {{94, 50}, 285},   {{-94, 50}, 155},  // outer ring
};

class FadeToMenu final : public Instance {
 public:
  FadeToMenu(World& world, Vec2 at) : Instance(at), world_(world) {}

  std::string object_name() const override { return "obj_start_menu_fade_in"; }

  void step() override {
    obj_attr_fade_in_transparency_ += kFadeSpeed;
    if (at_least(obj_attr_fade_in_transparency_, 1)) world_.go_to(RoomId::rm_main_menu);
  }

  void draw(DrawList& list) const override {
    // A rectangle over the whole layer covers the same area with y turned upward, so the moon's
    // projection does not matter here.
    list.rectangle(kScreenLayer, {.color = kBlack, .alpha = obj_attr_fade_in_transparency_});
  }

 private:
  World& world_;
  double obj_attr_fade_in_transparency_ = 0;
};

}  // namespace

TitleEmblem::TitleEmblem(const ScreenContext& screen, Vec2 centre)
    : Instance(centre),
      world_(screen.world),
      comma_(screen.catalogue.sprite("spr_start_menu_scarlume_comma")) {}

void TitleEmblem::step() {
  // Set once and not cleared, so the reveal goes on after the finger is lifted.
  if (world_.input().first_touch().down()) obj_attr_scarlume_visible_ = true;
  // Leaving here once the eye is opaque keeps the lines below from creating another fade at each
  // later step.
  if (!obj_attr_scarlume_visible_ || at_least(obj_attr_scarlume_transparency_, 1)) return;
  obj_attr_scarlume_transparency_ += kRevealSpeed;
  if (at_least(obj_attr_scarlume_transparency_, 1)) world_.create<FadeToMenu>(world_, position);
}

void TitleEmblem::draw(DrawList& list) const {
  const double alpha = obj_attr_scarlume_transparency_;
  list.circle(position, kDiscRadius, {.color = kDiscColor, .alpha = alpha});
  list.circle(position, kDiscRadius - 1, kBlack,
              {.color = kGlowColor, .alpha = alpha, .blend = Blend::additive});
  list.circle(position, kPupilRadius, {.color = kBlack, .alpha = alpha});
  for (const auto& [offset, angle] : kCommas) {
    list.sprite(comma_, 0, position + offset, {.scale = kCommaScale, .angle = angle, .alpha = alpha});
  }
  for (const double radius : kRingRadii) {
    // The rings appear with the rest until alpha reaches 0.2, after about 20 steps, and then stay
    // faint while the eye goes on to full opacity.
    list.circle(position, radius, {.color = kBlack, .alpha = std::min(alpha, kRingAlpha), .outline = true});
  }
}

}  // namespace korvath
