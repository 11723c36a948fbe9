/*
 * Holds the tables for the three objects that the special moves in moves.cpp carry: frames and
 * depths for each phase, sound cues, and the MoveObjectType constants that join them. The two orbs
 * are plain data and differ in depth and sounds. The wind star also has a class: during
 * attack_loop its act() grows a sphere and brightens a flash shared by the whole match, draw()
 * shows the sphere, and vanish() ends the flash.
 */
#include "fighters/tavik/move_objects.h"

namespace korvath::tavik {
namespace {

using enum Phase;

constexpr SoundRole kTechnique = SoundRole::special_move_sfx;
constexpr Sound kVorrenCast{"sfx_*_vorren_cast", kTechnique};
constexpr Sound kVorrenAttack{"sfx_*_vorren_attack_start", kTechnique};
constexpr Sound kThorilCast{"sfx_*_thoril_vorren_cast", kTechnique};
constexpr Sound kThorilAttack{"sfx_*_thoril_vorren_attack_start", kTechnique};
constexpr Sound kWhirlstarCast{"sfx_*_whirlstar_cast", kTechnique};
constexpr Sound kWhirlstarStance{"sfx_*_whirlstar_stance", kTechnique};
constexpr Sound kWhirlstarAttack{"sfx_*_whirlstar_attack_start", kTechnique};
constexpr Sound kWhirlstarLoop1{"sfx_*_whirlstar_attack_loop_1", kTechnique};
constexpr Sound kWhirlstarLoop2{"sfx_*_whirlstar_attack_loop_2", kTechnique};

// Once cast, the small orb stays in front of the fighter and the large one goes behind him.
constexpr std::array<MoveObjectPhase, 5> orb_phases(int depth_once_cast) {
  // The cast row has no depth of its own and the other four take the argument: orb_phases(-112)
  // gives -112 from run to attack_finish.
  return {{{cast, looping(2)},
           {run, looping(2), depth_once_cast},
           {attack_start, looping(5), depth_once_cast},
           {attack_loop, looping(1), depth_once_cast},
           {attack_finish, play_once(5), depth_once_cast}}};
}

constexpr auto kVorrenPhases = orb_phases(depths::kMoveObject);
constexpr MoveObjectCue kVorrenCues[] = {
    {cast, {kVorrenCast, 23, 28}},
    {attack_start, {kVorrenAttack, 24, 29}, Cut::same_role},
};

constexpr auto kThorilPhases = orb_phases(-112);
constexpr MoveObjectCue kThorilCues[] = {
    {cast, {kThorilCast, 23, 28}},
    {attack_start, {kThorilAttack, 24, 29}, Cut::same_role},
};

// The stance has no depth here because its placements in moves.cpp bring their own, first -120 and
// then -112.
constexpr MoveObjectPhase kWhirlstarPhases[] = {
    {cast, looping(2), -113},  {stance, looping(3, 1), std::nullopt},
    {run, looping(2)},         {attack_start, play_once(5)},
    {attack_loop, looping(2)}, {attack_finish, play_once(7)},
};
constexpr MoveObjectCue kWhirlstarCues[] = {
    {cast, {kWhirlstarCast, 23, 28}},
    {stance, {kWhirlstarStance, 25, 30}},
    {attack_start, {kWhirlstarAttack, 24, 29}, Cut::same_role},
    {attack_loop, {kWhirlstarLoop1, 26, 31}, Cut::nothing, Repeat::looped, kAnyFrame},
    {attack_loop, {kWhirlstarLoop2, 27, 32}, Cut::nothing, Repeat::looped, kAnyFrame},
};

// In its attack loop a sphere of wind grows round it, and the whole stage turns white.
class Whirlstar final : public MoveObject {
 public:
  using MoveObject::MoveObject;

  void draw(DrawList& list) const override {
    MoveObject::draw(list);
    if (!in(attack_loop)) return;
    // The lead turns with the star's direction, so the sphere is centred 24 ahead of the sprite.
    const Vec2 centre = position + Vec2{kLead * sign_of(obj_var_direction_), 0};
    list.circle(centre, obj_attr_radius_, kWhite, {.color = kCyan, .alpha = obj_attr_alpha_});
  }

 private:
  static constexpr double kLead = 24;
  static constexpr double kGrowth = 6;
  static constexpr double kFullRadius = 256;
  static constexpr double kBrightening = 0.05;
  static constexpr double kFullAlpha = 0.5;
  static constexpr Color kCyan{0, 255, 255};

  double& flash() const { return team_.arena.match.flash.alpha; }

  void act() override {
    if (!in(attack_loop) || team_.motion_held()) return;
    // The radius grows from 4 by 6 a step and reaches 256 after 42 steps, well within the 100 that
    // moves.cpp gives attack_loop. The alpha is raised inside the same test, which does no harm to
    // it: it needs about ten steps to reach 0.5.
    if (is_below(obj_attr_radius_, kFullRadius)) {
      obj_attr_radius_ += kGrowth;
      if (is_below(obj_attr_alpha_, kFullAlpha)) obj_attr_alpha_ += kBrightening;
    }
    if (is_below(flash(), 1)) flash() += kBrightening;
  }

  void vanish() override {
    // The flash belongs to the match and would outlast the star, leaving the stage white, so it
    // has to be cleared here.
    flash() = 0;
    MoveObject::vanish();
  }

  double obj_attr_radius_ = 4;
  double obj_attr_alpha_ = 0;
};

}  // namespace

// The extern declarations in the header give these constants external linkage. With constexpr
// alone they would be local to this source, and moves.cpp could not take their addresses.
constexpr MoveObjectType kVorren{.name = "vorren", .phases = kVorrenPhases, .cues = kVorrenCues};
constexpr MoveObjectType kThorilVorren{.name = "thoril_vorren", .phases = kThorilPhases, .cues = kThorilCues};
constexpr MoveObjectType kGalethWhirlstar{.name = "galeth_whirlstar",
                                          .phases = kWhirlstarPhases,
                                          .cues = kWhirlstarCues,
                                          .make = make_as<Whirlstar>};

}  // namespace korvath::tavik
