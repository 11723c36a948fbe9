#pragma once

#include "fighters/core/arena.h"

namespace korvath {

// While one side casts a special move, the other's fighter and clones are out of play, and frozen copies show
// their last pictures.
class Freeze {
 public:
  explicit Freeze(Arena& arena) : arena_(arena) {}

  void step();

 private:
  struct Copies {
    Handle<Instance> fighter;
    Handle<Instance> clone;
    bool sounds_may_be_paused = false;
  };

  void hold(Team& team);
  void release(Team& team);

  Arena& arena_;
  BySide<Copies> copies_{};
};

}  // namespace korvath
