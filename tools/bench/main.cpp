// The game's speed, and what a step and a frame cost besides time.

#include <benchmark/benchmark.h>

#include "allocations/allocations.h"
#include "harness/fight.h"
#include "platform/offscreen_display.h"

namespace korvath {
namespace {

// A player who keeps attacking, jumping and casting, against the computer, and neither ever runs out.
class EndlessBattle {
 public:
  EndlessBattle(std::string_view player, std::string_view enemy)
      : fight(player, enemy, GameType::vs_battle) {}

  void step() {
    ++steps_;
    // The count is raised first, so it starts at 1 and the first jump comes at step 90, not at
    // once.
    fight.press(steps_ % 90 == 0 ? Key::up : Key::attack);
    if (steps_ % 400 == 0)
      fight.player().cha_attr_special_move_combo = kMoves[steps_ / 400 % std::size(kMoves)];
    // Both sides must last 1000 steps between refills, or the fight ends and battle() reports an
    // error.
    if (steps_ % 1000 != 0) return;
    for (const Side side : kSides) fight.meters(side).health.value = 9000;
    fight.meters(Side::player).chakra.value = 5000;
  }

  Fight fight;

 private:
  static constexpr const char* kMoves[] = {"aa", "dd", "saa", "sdd", "ssa", "ssd"};

  std::size_t steps_ = 0;
};

void battle(benchmark::State& state, const char* player, const char* enemy) {
  constexpr int kStepsToWarmUp = 100'000;
  EndlessBattle battle(player, enemy);
  // Warming up before the first reading of the counter keeps allocations made only in early steps
  // out of the result.
  for (int i = 0; i < kStepsToWarmUp; ++i) battle.step();

  const long allocations_before = allocations();
  for ([[maybe_unused]] auto iteration : state) battle.step();
  const long allocated = allocations() - allocations_before;
  // Steps after the end of a fight would be measured as if they were battle, so such a run is
  // marked as an error.
  if (!battle.fight.match().fight_is_on()) state.SkipWithError("the fight has ended");
  // This is the total over all iterations, whereas the steps below are divided by the measured
  // time.
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["steps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

// The wind star's attack loop: a hit and 32 sparks in every step. It is kept from ending, and the flash from
// hiding it.
class Flurry {
 public:
  explicit Flurry(Stage stage = Stage::training_field) {
    fight.start_match(GameType::practice, "tavik", "tavik", stage);
    fight.step(30);
    fight.close_in();
    fight.launch(Side::player, 3);
    fight.step_until_shown(Side::player, special(3, Phase::attack_loop));
    for (int i = 0; i < 60; ++i) next_frame();
  }

  const DrawList& next_frame() {
    // Both values are set again before each step, because a step may use them up.
    fight.player().phase_time(Phase::attack_loop) = 100;
    fight.match().flash.alpha = 0.5;
    fight.step();
    return fight.draw();
  }

 private:
  Fight fight;
};

void heaviest_step(benchmark::State& state) {
  Flurry flurry;
  const long allocations_before = allocations();
  // Each iteration includes building the draw list, but no rendering.
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(flurry.next_frame());
  const long allocated = allocations() - allocations_before;
  state.counters["allocations"] = static_cast<double>(allocated);
}

void heaviest_frame(benchmark::State& state, Stage stage) {
  Flurry flurry(stage);
  OffscreenDisplay display(built_catalogue());
  // One frame is rendered before timing starts, so that costs met only by a first frame are left
  // out.
  display.render(flurry.next_frame());
  for ([[maybe_unused]] auto iteration : state) {
    display.renderer.draw(flurry.next_frame(), kCanvasSize);
    // Waiting here makes the time include the drawing itself and not just the queuing of its
    // commands.
    gl::finish();
  }
  state.counters["draw_calls"] = display.renderer.draw_calls();
  state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

BENCHMARK_CAPTURE(battle, tavik_tavik, "tavik", "tavik");
BENCHMARK_CAPTURE(battle, veyl_ilvra, "veyl", "ilvra");
BENCHMARK_CAPTURE(battle, ilvra_veyl, "ilvra", "veyl");
BENCHMARK(heaviest_step)->Unit(benchmark::kMicrosecond);
// Waiting for graphics may use little processor time, so frames are measured by the wall clock.
BENCHMARK_CAPTURE(heaviest_frame, training_field, Stage::training_field)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(heaviest_frame, desert_night, Stage::desert_night)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace korvath

BENCHMARK_MAIN();
