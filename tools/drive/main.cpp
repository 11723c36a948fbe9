// Plays the game without a display or a sound card, by commands on standard input.
//
//   drive [--seed N] [--settings DIR]
//
//   match TYPE PLAYER ENEMY STAGE   set the game setup and enter rm_stage; runs no step
//   room NAME                       enter a room; runs no step
//   down CODE | up CODE             a key, seen by the next step
//   touch FINGER X Y | lift FINGER  in the 1280 x 720 layer; finger 0 is the first touch
//   step [N]
//   print NAME...                   the values on one line; harness/named_values.cpp has the names
//   set NAME VALUE
//   count OBJECT                    instances in play
//   shot FILE.png                   the frame, through the real renderer
//
// It ends with status 2 if the script or the arguments make no sense, and with 1 on any other failure.

#include <exception>
#include <iostream>
#include <optional>
#include <vector>

#include "drive/driver.h"
#include "platform/file_storage.h"

namespace korvath {
namespace {

void run(const std::vector<std::string_view>& arguments) {
  HeadlessOptions options;
  std::optional<FileStorage> storage;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const bool has_value = i + 1 < arguments.size();
    if (has_value && arguments[i] == "--seed") {
      options.seed = parse<std::uint64_t>(arguments[i + 1]);
    } else if (has_value && arguments[i] == "--settings") {
      options.storage = &storage.emplace(arguments[i + 1]);
    } else {
      throw ScriptError("usage: drive [--seed N] [--settings DIR]");
    }
  }
  HeadlessGame headless(options);
  Driver(headless, std::cout).run(std::cin);
  for (const std::string& line : headless.system.reports) std::cerr << "drive: " << line << '\n';
}

int fail(const std::exception& error, int status) {
  std::cerr << "drive: " << error.what() << '\n';
  return status;
}

}  // namespace
}  // namespace korvath

int main(int argc, char** argv) {
  try {
    korvath::run({argv + 1, argv + argc});
    return 0;
  } catch (const korvath::ScriptError& error) {
    return korvath::fail(error, 2);
  } catch (const std::exception& error) {
    return korvath::fail(error, 1);
  }
}
