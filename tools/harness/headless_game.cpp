/*
 * Runs a whole game on fake devices, unless the options bring a storage or an audio device.
 * Entering a room, setting up a match and sending key events only prepare what the next step
 * finds. Time passes in step(), which press() and tap() call themselves.
 */
#include "harness/headless_game.h"

#include <fmt/core.h>

#include "fighters/core/fighter.h"

namespace korvath {

const Catalogue& built_catalogue() {
  // A local static is loaded on the first call and shared by the later games of the process.
  static const Catalogue catalogue = Catalogue::load(KORVATH_DATA_DIR);
  return catalogue;
}

// The devices are declared before the game, so they are built before it and destroyed after it.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : game(built_catalogue(),
           {system, options.storage ? *options.storage : memory, advertisements,
            options.audio ? *options.audio : silence},
           options.seed) {}

void HeadlessGame::start_match(GameType type, std::string_view player, std::string_view enemy, Stage stage) {
  GameSetup& setup = game.setup();
  setup.obj_var_game_type = type;
  setup.characters.player.character_name = player;
  setup.characters.enemy.character_name = enemy;
  setup.obj_var_stage = stage;
  // As the pause menu does when it is left for a new match.
  setup.obj_var_game_restart |= std::exchange(setup.obj_var_pause, false);
  enter(RoomId::rm_stage);
}

void HeadlessGame::step(int steps) {
  for (int i = 0; i < steps; ++i) game.step();
}

void HeadlessGame::press(Key key, int steps) {
  down(key);
  step(steps);
  up(key);
}

void HeadlessGame::tap(Vec2 point) {
  game.input().touch_at(0, point);
  step();
  game.input().lift(0);
  step();
}

int HeadlessGame::count(std::string_view object_name) {
  for (const Side side : kSides) {
    // Without a fighter on a side, its two special names fall through to the plain comparison of
    // object names below.
    const Fighter* fighter = game.fighter(side);
    if (fighter && object_name == fmt::format("obj_{}_pa", to_string(side)))
      return fighter->in_play() ? 1 : 0;
    if (fighter && object_name == fmt::format("obj_{}_pa_ai", to_string(side)))
      return fighter->team.clones.count();
  }
  int found = 0;
  game.world().for_each(
      [&](const Instance& instance) { found += instance.object_name() == object_name ? 1 : 0; });
  return found;
}

const DrawList& HeadlessGame::draw() {
  // The caller gets a reference to the one list, which the next call hands to the game again.
  game.draw(list_);
  return list_;
}

}  // namespace korvath
