// Plays headless matches at random and reports what must never happen.
//
//   soak [--matches N] [--seed S]

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "fighters/roster.h"
#include "harness/words.h"
#include "soak/inspector.h"
#include "soak/monkey.h"

namespace korvath {
namespace {

constexpr int kStepsOfPractice = 3000;
constexpr int kStepsOfBattle = 20000;
constexpr int kStepsInMenus = 300;  // after that it has left the match for good
constexpr int kStepsBetweenFrames = 16;

// The numbers go through every pairing, then both stages, then both game types.
Script plan_match(int number, std::uint64_t seed) {
  // With a roster of three, number 7 sets character 2 against character 3 on training_field,
  // number 9 starts the pairings again on desert_night, and number 18 changes the type to
  // practice. From 36 on the settings repeat, but with other seeds.
  const int size = roster_size();
  const int setting = number / (size * size);
  return {.seed = seed + number,
          .type = setting / 2 % 2 == 0 ? GameType::vs_battle : GameType::practice,
          .characters = {roster_name(number % size + 1), roster_name(number / size % size + 1)},
          .stage = setting % 2 == 0 ? Stage::training_field : Stage::desert_night};
}

// With the sound off and nothing drawn, neither of which may make a difference.
std::uint64_t fingerprint_of_replay(const Script& script) {
  HeadlessGame game({.seed = script.seed});
  game.game.settings().sound = 0;
  script.start(game);
  Inspector inspector;
  auto event = script.events.begin();
  for (int step = 0; step < script.steps; ++step) {
    // Events must stand in order of their steps: one whose step had already passed would never
    // match, and would hold back all those behind it.
    for (; event != script.events.end() && event->step == step; ++event) event->apply(game);
    game.step();
    inspector.inspect(game);
  }
  return inspector.fingerprint();
}

std::optional<std::string> play(Script& script) {
  HeadlessGame game({.seed = script.seed});
  script.start(game);
  // The monkey draws from a generator of its own, so the replay can leave it out and apply the
  // recorded events alone.
  Monkey monkey(~script.seed);
  Inspector inspector;
  const int most_steps = script.type == GameType::practice ? kStepsOfPractice : kStepsOfBattle;
  // in_menus counts the steps in a row outside rm_stage, so a pause that ends in time sets it back
  // to zero.
  for (int in_menus = 0; script.steps < most_steps && in_menus < kStepsInMenus && game.game.running();) {
    monkey.act(game, script);
    // Counted before the step runs, so that if it throws, the script still includes the step that
    // failed.
    ++script.steps;
    game.step();
    if (script.steps % kStepsBetweenFrames == 0) game.draw();
    if (auto fault = inspector.inspect(game)) return fault;
    in_menus = game.room() == RoomId::rm_stage ? 0 : in_menus + 1;
  }
  if (fingerprint_of_replay(script) != inspector.fingerprint()) return "played again, it is another fight";
  return std::nullopt;
}

class Soak {
 public:
  Soak(int matches, std::uint64_t seed) : matches_(matches), seed_(seed) {}

  // Gives the number of faults.
  int run() {
    // hardware_concurrency may give 0 when it cannot tell, and without threads no match would be
    // played.
    std::vector<std::jthread> threads(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::jthread& thread : threads) thread = std::jthread([this] { work(); });
    // Destroying a jthread joins it, so faults_ can be read below without the lock.
    threads.clear();
    return faults_;
  }

 private:
  void work() {
    for (int number = next_++; number < matches_; number = next_++) {
      // Outside the try, so that the handler can still report the events recorded before the
      // exception.
      Script script = plan_match(number, seed_);
      try {
        if (const auto fault = play(script)) report(number, script, *fault);
      } catch (const std::exception& error) {
        report(number, script, error.what());
      }
    }
  }

  // A script is long, so only the first fault gets one.
  void report(int number, const Script& script, std::string_view fault) {
    // One lock covers the count and both prints, so the command comes right after the line of its
    // own fault.
    const std::scoped_lock lock(reporting_);
    fmt::print("match {}, step {}: {}\n", number, script.steps, fault);
    if (++faults_ == 1) fmt::print("{}", script.to_command());
  }

  int matches_;
  std::uint64_t seed_;
  std::atomic<int> next_ = 0;
  std::mutex reporting_;
  int faults_ = 0;
};

int run(std::span<char* const> arguments) {
  int matches = 36;
  std::uint64_t seed = 1;
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    if (arguments.size() < 2 || (option != "--matches" && option != "--seed")) {
      throw ScriptError("usage: soak [--matches N] [--seed S]");
    }
    option == "--seed" ? from_word(arguments[1], seed) : from_word(arguments[1], matches);
  }
  built_catalogue();  // damaged data is no match's fault
  const int faults = Soak(matches, seed).run();
  fmt::print("{} matches, {} faults\n", matches, faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace korvath

// The exit status is 0 without faults, 1 with some, and 2 if an exception comes this far, as it
// does for a wrong option.
int main(int argc, char** argv) {
  try {
    return korvath::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soak: %s\n", error.what());
    return 2;
  }
}
