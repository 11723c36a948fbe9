#pragma once

#include <fmt/core.h>

#include "engine/devices.h"

namespace korvath {

// The audio manager's debug output. While it is off, nothing is formatted.
class DebugLog {
 public:
  explicit DebugLog(System& system) : system_(system) {}

  double mode() const { return mode_; }
  void set_mode(double mode) { mode_ = mode; }
  bool on() const { return mode_ > 0.5; }

  template <class... Values>
  void write(fmt::format_string<const Values&...> format, const Values&... values) const {
    if (on()) [[unlikely]] {
      report(format, fmt::make_format_args(values...));
    }
  }

 private:
  void report(fmt::string_view format, fmt::format_args values) const;

  System& system_;
  double mode_ = 0;
};

}  // namespace korvath
