#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "fighters/core/fighter.h"

namespace korvath {

struct MoveObjectPhase {
  Phase phase;
  FrameRange frames;
  std::optional<int> depth = depths::kMoveObject;  // without one, the fighter's placements give it
  Phase art = phase;                               // the phase whose sprites it shows
};

struct MoveObjectCue {
  Phase phase;
  SoundBinding sound;
  Cut cut = Cut::nothing;
  Repeat repeat = Repeat::once;
  FrameWindow window = at_frame(0);
};

// Particles that a move object scatters in each step of a window.
struct Shower {
  void (*make)(Team& team, Vec2 position) = nullptr;
  int count = 0;
  Flags<Phase> phases;
  FrameWindow window;
  Vec2 centre;
  Vec2 radii;
};

// A move object is drawn twice: as it is, and then added to what lies beneath.
struct Glow {
  double plain_alpha = 0.5;
  double added_alpha = 0.5;
};

struct MoveObjectType {
  std::string_view name;  // what follows "obj_<character>_default_", or the same with "enemy_"
  std::span<const MoveObjectPhase> phases;  // it ends at the last frame of the last one
  std::span<const MoveObjectCue> cues;
  Glow glow;
  Shower shower;
  bool silences_special_moves_at_end = true;
  // For those with a life of their own: make_as<Type>.
  MoveObject& (*make)(Team&, const MoveObjectType&, Vec2) = nullptr;
};

// The visible body of a technique. It is a puppet: its fighter says where it stands and in which phase, and
// it animates, sounds and ends by itself. A side has at most one of each type.
class MoveObject : public Instance {
 public:
  MoveObject(Team& team, const MoveObjectType& type, Vec2 at);

  std::string object_name() const override;
  void step() override;
  void end_step() override;
  void draw(DrawList& list) const override { draw_glowing(list, *sprite_); }

  bool is(const MoveObjectType& type) const { return &type == &type_; }

  void enter(Phase phase) { phase_ = phase; }
  // Turns it the way its fighter faces, and puts it where the placements say.
  void place(std::span<const Placement> placements, bool first_step = false);
  void drive(Phase phase, std::span<const Placement> placements = {});

 protected:
  // Its own work in each step.
  virtual void act() {}
  // Ends it.
  virtual void vanish();

  void show_phase();
  // False in the step in which the phase changes, for the frame is then still that of the old one.
  bool shows(Flags<Phase> phases, const FrameWindow& window) const;
  bool in(Phase phase) const { return phase_ == phase; }
  void scatter(const Shower& shower);
  void draw_glowing(DrawList& list, const Sprite& sprite) const;
  ByFacing<const Sprite*> load_sprites(std::string_view part, int last_frame) const;

  Team& team_;
  Facing obj_var_direction_ = Facing::left;
  const Sprite* sprite_;
  double x_scale_ = 1;

 private:
  bool is_cut_off() const;

  const MoveObjectType& type_;
  std::optional<Phase> phase_;
  Animation<Phase> animation_;
  std::array<ByFacing<const Sprite*>, kPhaseCount> sprites_;
};

template <class T>
MoveObject& make_as(Team& team, const MoveObjectType& type, Vec2 position) {
  return team.create<T>(type, position);
}

MoveObject* find_move_object(const Team& team, const MoveObjectType& type);
MoveObject& create_move_object(Team& team, const MoveObjectType& type, Vec2 position);
// The side's object of that type; if there is none, a new one at that offset from the fighter.
MoveObject& summon(const Fighter& fighter, const MoveObjectType& type, Vec2 offset);

}  // namespace korvath
