#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/atlas.h"

namespace bake {

struct AtlasRecipe {
  std::string name;
  std::function<void(Atlas&)> paint;
};

struct BakedSound {
  int number = 0;
  std::string name;
  std::string file;  // relative to the data folder
  double seconds = 0;
};

// Each folder of assets/ defines one of these.
std::vector<AtlasRecipe> fighter_atlases();
std::vector<AtlasRecipe> technique_atlases();
std::vector<AtlasRecipe> stage_atlases();
std::vector<AtlasRecipe> interface_atlases();
std::vector<AtlasRecipe> screen_atlases();
std::vector<BakedSound> bake_sounds(const std::filesystem::path& data);

}  // namespace bake
