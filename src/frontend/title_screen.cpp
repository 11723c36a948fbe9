/*
 * Builds the title room out of separate instances, from the sky to the start text. The moon's draw
 * call also turns the y axis upward for what is drawn after it, and the positions in the later
 * instances are meant for that. The start text and the emblem watch the first touch independently:
 * one fades away while the other opens and goes on to the main menu.
 */
#include "engine/draw_list.h"
#include "engine/real.h"
#include "frontend/builders.h"
#include "frontend/title_emblem.h"

namespace korvath {
namespace {

// Turning the y axis over leaves this point where it is, so the sky's glow, drawn before the
// moon's projection, still lines up with the moon and the emblem.
constexpr Vec2 kCentre = kScreenLayer.centre();
constexpr Color kRed{255, 0, 0};
constexpr int kStars = 13;

class Sky final : public Instance {
 public:
  std::string object_name() const override { return "obj_start_menu_sky"; }

  void draw(DrawList& list) const override {
    list.rectangle(kScreenLayer, {.color = kColor});
    list.circle(kCentre, kGlowRadius, kBlack, {.color = kRed, .blend = Blend::additive});
  }

 private:
  static constexpr Color kColor{17, 26, 28};
  // Reaches 64 beyond the moon's radius of 128, which leaves a halo around it.
  static constexpr double kGlowRadius = 192;
};

class Moon final : public Instance {
 public:
  explicit Moon(const Catalogue& catalogue)
      : Instance(kCentre), texture_(catalogue.sprite("spr_start_menu_moon")) {}

  std::string object_name() const override { return "obj_start_menu_moon"; }

  // The moon is seen with y pointing up, and so is everything that is drawn after it.
  void draw(DrawList& list) const override {
    // Starting at the bottom with a negative height flips the axis: y = 0 falls on the lower edge,
    // and y = 100 lies 100 above it.
    list.project({0, kScreenLayer.height, kScreenLayer.width, -kScreenLayer.height});
    list.sphere({.texture = &texture_,
                 .centre = position,
                 .radius = 128,
                 .x_rotation = 220,
                 .y_rotation = 45,
                 .tint = kRed});
  }

 private:
  const Sprite& texture_;
};

class Star final : public Instance {
 public:
  explicit Star(Random& random) {
    // The shortest distance is greater than the glow's radius of 192, which keeps the stars off
    // the moon and its halo. The order of the random calls matters too: swapping two of them gives
    // a different sky for the same generator state.
    const int distance = random.integer(224, 640);
    position = kCentre + polar(distance, random.integer(0, 360));
    obj_attr_star_size_ = random.integer(2, 3);
    obj_attr_star_color_1_ = random.pick(kColors);
    obj_attr_star_transparency_ = random.pick({0.5, 0.6, 0.7, 0.8, 1.0});
  }

  std::string object_name() const override { return "obj_start_menu_star"; }
  void draw(DrawList& list) const override {
    list.circle(position, obj_attr_star_size_, kBlack,
                {.color = obj_attr_star_color_1_, .alpha = obj_attr_star_transparency_});
  }

 private:
  static constexpr Color kColors[] = {kWhite, {222, 200, 247}, {251, 242, 193}};

  double obj_attr_star_size_ = 0;
  Color obj_attr_star_color_1_;
  double obj_attr_star_transparency_ = 0;
};

class Clouds final : public Instance {
 public:
  explicit Clouds(const Catalogue& catalogue)
      : Instance(kCentre), sprite_(catalogue.sprite("spr_start_menu_cloud")) {}

  std::string object_name() const override { return "obj_start_menu_cloud"; }

  void draw(DrawList& list) const override {
    // The offsets count y upward, so {-350, 350} is a cloud to the upper left of the moon.
    for (const auto& [offset, angle] : kClouds) {
      list.sprite(sprite_, 0, position + offset, {.angle = angle, .alpha = 0.3});
    }
  }

 private:
  struct Cloud {
    Vec2 offset;
    double angle;
  };

  static constexpr Cloud kClouds[] = {
      {{-450, -450}, 180}, {{-350, 350}, 180}, {{-400, 0}, 0}, {{450, -250}, 0}, {{450, 150}, 180},
  };

  const Sprite& sprite_;
};

// Pulses until the first touch, then swells and fades.
class StartText final : public Instance {
 public:
  // A sixth of the height is measured from the lower edge here: on a layer 720 high the text would
  // stand 120 above the bottom.
  explicit StartText(const ScreenContext& screen)
      : Instance({kCentre.x, kScreenLayer.height / 6}),
        touch_(screen.world.input().first_touch()),
        font_(screen.catalogue.font("fnt_shogun_clans_18")),
        words_(screen.language[Text::touch_to_start]) {}

  std::string object_name() const override { return "obj_start_menu_start_text"; }

  void step() override {
    // Cleared for good at the first touch, so the pulse does not come back when the finger is
    // lifted.
    if (touch_.down()) obj_gui_text_visible_ = false;
    if (!obj_gui_text_visible_) {
      // Set to one fixed size, whatever point the pulse had reached. The opacity drops from 1 by
      // 0.02 a step, so the text is gone after about 50 steps, roughly halfway through the
      // emblem's reveal.
      obj_gui_text_size_ = kTouchedSize;
      obj_gui_text_transparency_ -= kFadeSpeed;
      return;
    }
    // The direction is settled before the size changes, so the pulse turns round at its limits.
    // From 1 to 1.1 in steps of 0.005 takes about 20 steps, and the way back takes as many.
    if (at_least(obj_gui_text_size_, kLargestPulse)) obj_gui_text_pulse_ = false;
    if (at_most(obj_gui_text_size_, 1)) obj_gui_text_pulse_ = true;
    obj_gui_text_size_ += obj_gui_text_pulse_ ? kPulseSpeed : -kPulseSpeed;
  }

  // Upside down, so that the moon's projection shows it upright and near the bottom.
  void draw(DrawList& list) const override {
    list.text(font_, words_, position,
              {.horizontal = Align::centre,
               .vertical = Align::centre,
               .colors = plain(kColor),
               .alpha = obj_gui_text_transparency_,
               .scale = {obj_gui_text_size_, -obj_gui_text_size_}});
  }

 private:
  static constexpr Color kColor{224, 218, 240};
  static constexpr double kPulseSpeed = 0.005;
  static constexpr double kLargestPulse = 1.1;
  static constexpr double kTouchedSize = 1.15;
  static constexpr double kFadeSpeed = 0.02;

  const Touch& touch_;
  const Font& font_;
  // Only a view, so the language's text has to outlive this instance.
  std::string_view words_;
  bool obj_gui_text_visible_ = true;
  bool obj_gui_text_pulse_ = true;  // growing, not shrinking
  double obj_gui_text_size_ = 1;
  double obj_gui_text_transparency_ = 1;
};

}  // namespace

// Does not go through set_up_menu_room: this room lists its own atlases and paints a sky in place
// of the menus' backdrop. The moon is created after the sky and before the instances that count on
// its projection.
void build_title_screen(const ScreenContext& screen) {
  World& world = screen.world;
  world.room().atlases = {"fonts", "title"};
  world.create<Sky>();
  world.create<Moon>(screen.catalogue);
  for (int star = 0; star < kStars; ++star) world.create<Star>(screen.random.effects);
  world.create<TitleEmblem>(screen, kCentre);
  world.create<Clouds>(screen.catalogue);
  world.create<StartText>(screen);
}

}  // namespace korvath
