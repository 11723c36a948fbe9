#pragma once

#include <functional>

#include "core/game_setup.h"
#include "core/language.h"
#include "core/settings.h"
#include "engine/catalogue.h"
#include "engine/devices.h"
#include "engine/random.h"
#include "engine/world.h"

namespace korvath {

using ButtonAction = std::function<void()>;

// What a screen is built from. It lasts only while that is done, so a widget keeps the parts that it needs.
struct ScreenContext {
  World& world;
  const Catalogue& catalogue;
  const Language& language;
  Settings& settings;
  SettingsFile& settings_file;
  GameSetup& setup;
  RandomStreams& random;
  Advertisements& advertisements;

  ButtonAction go_to(RoomId room) const {
    return [&rooms = world, room] { rooms.go_to(room); };
  }
};

}  // namespace korvath
