#pragma once

#include <utility>

#include "core/game_setup.h"
#include "core/game_sound.h"
#include "core/match_state.h"
#include "engine/catalogue.h"
#include "engine/draw_list.h"
#include "engine/random.h"
#include "engine/world.h"
#include "fighters/core/side_rules.h"
#include "fighters/core/sounds.h"

namespace korvath {

class Body;
class Effect;
class MoveObject;
struct Arena;
struct Fighter;

// The records of the game that a fight reads and writes.
struct FightRecords {
  World& world;
  const Catalogue& catalogue;
  GameSound& sound;
  RandomStreams& random;
  const GameSetup& setup;
  MatchState& match;
  const bool& game_debug;
};

// One side of a fight: its meters and sounds, and all that it has in the room.
struct Team {
  Team(Arena& in, Side on);

  Team& opponent() const;

  // While the other side casts, this side's things stand still and keep their frames. The two differ for a
  // step, until the combined flag has followed.
  bool motion_held() const { return opponent().state.special_move; }
  bool animation_held() const;

  // Makes something of this side. Its constructor is handed the team first.
  template <class T, class... Arguments>
  T& create(Arguments&&... arguments);

  Arena& arena;
  const Side side;
  const SideRules& rules;
  SideState& state;
  SideSounds sounds;

  // It lasts as long as the room. While it is frozen it does not change, so it is read in place of its copy.
  Fighter* fighter = nullptr;
  PaletteSwap costume;
  Kind<Body> clones;
  Kind<Instance> hitboxes;
  Kind<Instance> clone_hitboxes;
  Kind<Instance> logs;
  Kind<Effect> counted_effects;
  Kind<MoveObject> move_objects;
};

// What everything in the stage room shares.
struct Arena : FightRecords {
  explicit Arena(const FightRecords& records) : FightRecords(records) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // A sprite that must have the frames up to `last_frame`.
  const Sprite& art(std::string_view name, int last_frame) const;

  BySide<Team> teams{{*this, Side::player}, {*this, Side::enemy}};
};

inline Team& Team::opponent() const {
  return arena.teams[opposite(side)];
}

inline bool Team::animation_held() const {
  return motion_held() && !state.special_move && arena.match.special_move;
}

template <class T, class... Arguments>
T& Team::create(Arguments&&... arguments) {
  return arena.world.create<T>(*this, std::forward<Arguments>(arguments)...);
}

}  // namespace korvath
