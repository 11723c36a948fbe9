#pragma once

#include <stdexcept>

namespace korvath {

// The machine cannot do what the game needs of it. The message names the cause in one line.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace korvath
