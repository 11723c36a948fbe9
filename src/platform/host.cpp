/*
 * Answers the game's questions about the machine through SDL and finds the folders for its data
 * and settings. Both searches start from a path that SDL allocates, which take_path() copies and
 * frees.
 */
#include "platform/host.h"

#include <cstdio>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/catalogue.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramName = "korvath-feud";

fs::path take_path(char* text) {
  // SDL returns null on failure, which becomes an empty path here.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return owned ? owned.get() : "";
}

}  // namespace

SystemKind HostSystem::kind() const {
  return std::string_view(SDL_GetPlatform()) == "Android" ? SystemKind::android : SystemKind::windows;
}

void HostSystem::keep_awake() {
  SDL_DisableScreenSaver();
}

void HostSystem::report(std::string_view line) {
  // Unlike fmt::print, this does not throw when nobody is listening.
  std::fputs(fmt::format("{}: {}\n", kProgramName, line).c_str(), stderr);
}

fs::path find_data_folder() {
  const fs::path program_folder = take_path(SDL_GetBasePath());
  const fs::path beside = program_folder / "data";
  const fs::path installed = (program_folder / KORVATH_INSTALLED_DATA).lexically_normal();
  // The folder beside the program comes first, so it wins if both hold a catalogue.
  for (const fs::path& folder : {beside, installed}) {
    std::error_code ignored;
    // With an error code, a folder that cannot be looked into counts as having no catalogue, and
    // the search goes on.
    if (exists(folder / "catalogue.json", ignored)) return folder;
  }
  throw DataError(fmt::format("the game's data is missing: no catalogue.json in {} or {}", beside.string(),
                              installed.string()));
}

fs::path find_user_folder() {
  return take_path(SDL_GetPrefPath("", kProgramName));
}

}  // namespace korvath
