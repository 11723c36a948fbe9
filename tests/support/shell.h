#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace korvath {

struct Outcome {
  int status = 0;
  std::string output;
  std::string errors;
};

// A path as one word of a command.
inline std::string shell_word(const std::filesystem::path& path) {
  std::string word = "'";
  for (const char c : path.string()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// Runs a shell command in a folder of its own.
inline Outcome run_command(const std::string& command, std::string_view input = "") {
  const TemporaryFolder folder;
  folder.write("input", input);
  const std::string line =
      "cd " + shell_word(folder.path()) + " && (" + command + ") <input >output 2>errors";
  const int status = std::system(line.c_str());
  return {WEXITSTATUS(status), folder.read("output"), folder.read("errors")};
}

}  // namespace korvath
