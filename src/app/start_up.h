#pragma once

#include "engine/devices.h"
#include "engine/input.h"
#include "engine/instance.h"

namespace korvath {

// Stays for the whole run, to keep a phone awake and to switch the debug mode.
class Initialization final : public Instance {
 public:
  Initialization(const Input& input, System& system, bool& game_debug)
      : input_(input), system_(system), game_debug_(game_debug) {}

  std::string object_name() const override { return "obj_initialization"; }
  void step() override;

 private:
  const Input& input_;
  System& system_;
  bool& game_debug_;
};

// Introduces the game to both networks with the identifiers of this build, and asks for a first interstitial.
void start_advertisements(Advertisements& advertisements);

}  // namespace korvath
