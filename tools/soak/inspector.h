#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "harness/headless_game.h"

namespace korvath {

// Watches a game, step by step, for what must never happen.
class Inspector {
 public:
  // Call after each step. Gives the fault, if there is one.
  std::optional<std::string> inspect(HeadlessGame& game);

  // Of all that it has seen of the fighters and their meters.
  std::uint64_t fingerprint() const { return fingerprint_; }

 private:
  // The steps for which each of these has lasted.
  struct Streaks {
    int in_the_air = 0;
    int frozen = 0;
    int special_move = 0;
    int without_result = 0;
  };

  const char* inspect(const Fighter& fighter);
  void remember(double value);

  BySide<Streaks> streaks_;
  std::uint64_t fingerprint_ = 0;
};

}  // namespace korvath
