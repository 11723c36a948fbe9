#pragma once

#include <cstdint>

#include "core/language.h"
#include "fighters/core/arena.h"

namespace korvath {

// The large text of a "vs_battle": the countdown that opens the fight, and the result that ends it.
class Banner {
 public:
  Banner(Arena& arena, const Language& language);

  void advance();
  void test_results();
  void draw(DrawList& list) const;

 private:
  enum class Showing : std::uint8_t { three, two, one, fight, win, lose, draw };

  static constexpr double kFullScale = 4;

  bool shows_result() const { return obj_attr_game_state_ >= Showing::win; }
  std::string_view text() const;
  void move_on();

  Arena& arena_;
  const Language& language_;
  const Font& font_;
  Showing obj_attr_game_state_ = Showing::three;
  double obj_attr_game_state_scale_ = kFullScale;
  double obj_attr_game_state_alpha_ = 0;
};

}  // namespace korvath
