#pragma once

#include "core/language.h"
#include "core/settings.h"
#include "match/match_controller.h"
#include "match/touch_controller.h"

namespace korvath {

struct StageContext {
  FightRecords fight;
  GameSetup& setup;
  Settings& settings;
  SettingsFile& settings_file;
  const Language& language;
  Advertisements& advertisements;
};

// The instances of the stage room that the pause has to reach.
struct StageRoom {
  Handle<MatchController> controller;
  Handle<TouchController> touch_controller;
};

StageRoom build_stage_room(const StageContext& context);

}  // namespace korvath
