/*
 * Turns a press of the back key on the stage into a trip to the pause menu, and the next entry to
 * the stage into the way back. The room is marked persistent in between.
 */
#include "match/pause.h"

#include "fighters/core/fighter.h"

namespace korvath {

void Pause::step() {
  if (!on_stage() || !world_.input().pressed(Key::back) || setup_.obj_var_pause) return;
  setup_.obj_var_player_character_direction =
      stage_.controller.get()->arena().teams.player.fighter->cha_var_direction;
  sound_.pause_all();
  setup_.obj_var_pause = true;
  world_.take_room_out_of_play();
  sound_mixer_.get_even_out_of_play()->take_out_of_play();
  world_.room().persistent = true;
  world_.go_to(RoomId::rm_pause_menu);
}

void Pause::on_room_start() {
  if (!on_stage()) return;
  world_.put_room_into_play();
  sound_mixer_.get_even_out_of_play()->resume();
  world_.room().persistent = false;
  stage_.touch_controller.get()->add_keys_again();

  sound_.resume_class("Ambient");
  for (const Side side : kSides) {
    // A side stays silent if the other side's special move was running.
    if (!match_.sides[opposite(side)].special_move) sound_.resume_class(side_class(side));
  }

  // The flag is cleared as it is read, so it is good for one restart only.
  if (std::exchange(setup_.obj_var_game_restart, false)) {
    sound_.stop_all();
    world_.restart_room();
  }
}

}  // namespace korvath
