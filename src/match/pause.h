#pragma once

#include "match/stage_room.h"

namespace korvath {

// Stays for the whole run. It puts a match aside for the pause menu, and takes it up again or starts it
// afresh when the stage room is next entered.
class Pause final : public Instance {
 public:
  Pause(World& world, GameSetup& setup, const MatchState& match, GameSound& sound,
        Handle<SoundMixer> sound_mixer, const StageRoom& stage)
      : world_(world),
        setup_(setup),
        match_(match),
        sound_(sound),
        sound_mixer_(sound_mixer),
        stage_(stage) {}

  std::string object_name() const override { return "obj_game"; }
  void on_room_start() override;
  void step() override;

 private:
  bool on_stage() const { return world_.room().id == RoomId::rm_stage; }

  World& world_;
  GameSetup& setup_;
  const MatchState& match_;
  GameSound& sound_;
  Handle<SoundMixer> sound_mixer_;
  const StageRoom& stage_;
};

}  // namespace korvath
