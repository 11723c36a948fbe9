#pragma once

#include <deque>

#include "engine/random.h"
#include "soak/script.h"

namespace korvath {

// Plays at random, but in gestures that a player might make, so that it reaches the whole game.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  // Applies and records what it does before the script's next step.
  void act(HeadlessGame& game, Script& script);

 private:
  void plan_in_fight(const Fighter& fighter);
  void plan_in_menu(RoomId room);

  void wait(int least, int most) { time_ += random_.integer(least, most); }
  void down(Key key) { plan_.push_back({time_, Script::Event::Verb::down, key}); }
  void up(Key key) { plan_.push_back({time_, Script::Event::Verb::up, key}); }
  void hold(Key key, int longest);
  void tap(Vec2 point);
  void enter_special_move(Facing facing);
  void escape();
  void mash();

  Random random_;
  std::deque<Script::Event> plan_;
  int time_ = 0;  // where the plan ends
};

}  // namespace korvath
