/*
 * Makes up random input for a match, one gesture at a time. Once the last gesture is over, a new
 * one is chosen by whether there is a fighter and, if not, by the room. The helpers queue its
 * events at time_, which they move forward as they go. As the script reaches each event's step,
 * the event goes to the game and into the script together.
 */
#include "soak/monkey.h"

#include "harness/fight.h"

namespace korvath {
namespace {

constexpr Key kFightKeys[] = {Key::left,      Key::right,      Key::up,        Key::down,
                              Key::jump_left, Key::jump_right, Key::dash_left, Key::dash_right,
                              Key::charge,    Key::stance,     Key::attack};

}  // namespace

void Monkey::act(HeadlessGame& game, Script& script) {
  if (plan_.empty() && script.steps >= time_) {
    // The last gesture may have ended a step ago: with its final event at step 10, the next plan
    // is made at 11 while time_ is still 10. Events stamped 10 would then be too late for the
    // replay, which wants the exact step.
    time_ = script.steps;
    const Fighter* fighter = game.game.fighter(Side::player);
    fighter ? plan_in_fight(*fighter) : plan_in_menu(game.room());
  }
  for (; !plan_.empty() && plan_.front().step <= script.steps; plan_.pop_front()) {
    plan_.front().apply(game);
    script.events.push_back(plan_.front());
  }
}

void Monkey::plan_in_fight(const Fighter& fighter) {
  const bool on_the_left = fighter.cha_var_direction == Facing::left;
  const int chance = random_.integer(1, 100);
  // The bounds add up, so 26 to 45 gives a special move 20 times in 100.
  if (chance <= 25) {
    for (int blows = random_.integer(1, 30); blows > 0; --blows) hold(Key::attack, 4);
  } else if (chance <= 45) {
    enter_special_move(fighter.cha_var_direction);
  } else if (chance <= 55) {
    hold(on_the_left ? Key::right : Key::left, 50);
  } else if (chance <= 62) {
    hold(Key::charge, 150);
  } else if (chance <= 70) {
    escape();
  } else if (chance <= 80) {
    mash();
  } else if (chance <= 96) {
    hold(random_.pick(kFightKeys), 40);
  } else if (chance <= 98) {
    tap({random_.real(0, kScreenLayer.width), random_.real(0, kScreenLayer.height)});
  } else {
    hold(Key::back, 1);
  }
}

// Mostly it returns to the game; now and then it tries the pause menu's other buttons, which stand in a
// column.
void Monkey::plan_in_menu(RoomId room) {
  const int chance = random_.integer(1, 100);
  if (room != RoomId::rm_pause_menu) {
    tap({random_.real(0, kScreenLayer.width), random_.real(0, kScreenLayer.height)});
  } else if (chance <= 45) {
    hold(Key::back, 1);
  } else {
    tap(kScreenLayer.centre() + Vec2{0, chance <= 88 ? 0 : 75.0 * random_.integer(1, 4)});
  }
}

// The key stays down for at least one step, but time_ stops at its release. After a press at 10
// and a wait of 3, the release and the next gesture's first event both fall on 13, in that order.
void Monkey::hold(Key key, int longest) {
  down(key);
  wait(1, longest);
  up(key);
}

void Monkey::tap(Vec2 point) {
  plan_.push_back({.step = time_, .verb = Script::Event::Verb::touch, .point = point});
  wait(0, 3);
  plan_.push_back({time_, Script::Event::Verb::lift});
  wait(1, 2);
}

// Sometimes it jumps right after the letters, or enters them for the other facing and leaps over.
void Monkey::enter_special_move(Facing facing) {
  // One time in eight the facing is drawn afresh, which may still give the right one; the jump
  // follows either way.
  const bool mistaken = random_.integer(1, 8) == 1;
  down(Key::stance);
  for (const Key key : special_move_keys(random_.integer(1, 4),
                                         mistaken ? random_.pick({Facing::left, Facing::right}) : facing)) {
    hold(key, 4);
  }
  up(Key::stance);
  if (mistaken) hold(random_.pick({Key::up, Key::jump_left, Key::jump_right}), 30);
}

void Monkey::escape() {
  down(Key::down);
  wait(0, 30);
  hold(Key::stance, 20);
  up(Key::down);
}

void Monkey::mash() {
  for (int presses = random_.integer(5, 40); presses > 0; --presses) {
    random_.integer(0, 1) == 0 ? down(random_.pick(kFightKeys)) : up(random_.pick(kFightKeys));
    wait(0, 3);
  }
  // The presses above need not pair up, so every key is let go here, or one could stay down into
  // the next gesture.
  for (const Key key : kFightKeys) up(key);
}

}  // namespace korvath
