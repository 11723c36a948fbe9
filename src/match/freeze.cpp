#include "match/freeze.h"

#include <fmt/core.h>

#include "fighters/core/fighter.h"

namespace korvath {
namespace {

class FrozenCopy final : public Instance {
 public:
  FrozenCopy(Team& team, const Body& body, std::string_view name_ending)
      : Instance(body.position, body.depth),
        team_(team),
        sprite_(*body.sprite),
        frame_(body.frame()),
        name_ending_(name_ending) {}

  std::string object_name() const override {
    return fmt::format("obj_deactivated_{}_pa{}", to_string(team_.side), name_ending_);
  }
  void draw(DrawList& list) const override {
    list.sprite(sprite_, frame_, position, {.swap = team_.costume});
  }

 private:
  const Team& team_;
  const Sprite& sprite_;
  double frame_;
  std::string_view name_ending_;
};

void copy_once(Handle<Instance>& copy, const Body* body, std::string_view name_ending) {
  if (body && !copy.get()) copy = Handle<Instance>(body->team.create<FrozenCopy>(*body, name_ending));
}

}  // namespace

void Freeze::step() {
  MatchState& match = arena_.match;
  match.special_move = match.sides.player.special_move || match.sides.enemy.special_move;

  for (const Side side : kSides) {
    Team& team = arena_.teams[side];
    if (team.state.special_move) copies_[opposite(side)].sounds_may_be_paused = true;
    // The combined flag stays as it is, so the release comes a step later.
    const bool interrupted = team.fighter->cha_state.any({State::take_damage, State::knock_down});
    if (interrupted && !team.fighter->frozen()) team.state.special_move = false;
  }

  for (const Side side : {Side::enemy, Side::player}) {
    Team& team = arena_.teams[side];
    if (team.animation_held()) hold(team);
    if (!match.special_move) release(team);
  }
}

// Only the oldest clone gets a copy; the others are not seen until the release.
void Freeze::hold(Team& team) {
  Copies& copies = copies_[team.side];
  copy_once(copies.fighter, team.fighter, "");
  copy_once(copies.clone, team.clones.first(), "_ai");
  team.fighter->take_out_of_play();
  team.clones.for_all([](Body& clone) { clone.take_out_of_play(); });
}

void Freeze::release(Team& team) {
  Copies& copies = copies_[team.side];
  for (Instance* copy : {copies.fighter.get(), copies.clone.get()}) {
    if (copy) copy->destroy();
  }
  team.fighter->put_into_play();
  team.clones.for_all([](Body& clone) { clone.put_into_play(); });
  // A return from the pause menu in the middle of a freeze resumes only the casting side.
  if (std::exchange(copies.sounds_may_be_paused, false)) arena_.sound.resume_class(side_class(team.side));
}

}  // namespace korvath
