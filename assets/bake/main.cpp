// Bakes every picture and sound of the game, and the catalogue that lists them.
//
//   bake DATA SHEETS          everything
//   bake DATA SHEETS NAME...  only these atlases (or "sounds"), to look at; the catalogue is left alone

#include <algorithm>
#include <exception>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/packer.h"
#include "bake/parallel.h"
#include "bake/recipes.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The order of the lists, and of the recipes in each, is the order of the atlases in the
// catalogue.
std::vector<AtlasRecipe> all_recipes() {
  std::vector<AtlasRecipe> recipes;
  for (auto* list : {fighter_atlases, technique_atlases, stage_atlases, interface_atlases, screen_atlases}) {
    std::ranges::move(list(), std::back_inserter(recipes));
  }
  return recipes;
}

json bake_atlases(const std::vector<AtlasRecipe>& recipes, const fs::path& data, const fs::path& sheets) {
  // Each job writes the slot of its own recipe, so the order does not depend on which atlas is
  // finished first.
  std::vector<json> entries(recipes.size());
  parallel_for(static_cast<int>(recipes.size()), [&](int i) {
    // The atlas lives only for this job, so its pictures are freed once they are packed. Painting
    // and packing call parallel_for again from inside it.
    Atlas atlas(sheets);
    recipes[i].paint(atlas);
    entries[i] = pack(recipes[i].name, atlas, data);
  });
  return entries;
}

json describe(const std::vector<BakedSound>& sounds) {
  json entries = json::array();
  for (const BakedSound& sound : sounds) {
    entries.push_back(
        {{"number", sound.number}, {"name", sound.name}, {"file", sound.file}, {"seconds", sound.seconds}});
  }
  return entries;
}

void run(const fs::path& data, const fs::path& sheets, const std::vector<std::string>& only) {
  const auto wanted = [&](const std::string& name) {
    return only.empty() || std::ranges::count(only, name) > 0;
  };
  for (const fs::path& folder : {data / "pictures", data / "sounds"}) {
    // Only a full bake empties the folders, which drops the output of recipes that are gone. A
    // partial one must keep the files of the atlases it was not asked for.
    if (only.empty()) fs::remove_all(folder);
    fs::create_directories(folder);
  }
  fs::create_directories(sheets);

  std::vector<AtlasRecipe> recipes = all_recipes();
  // Done before any painting, as painting is what takes the work.
  std::erase_if(recipes, [&](const AtlasRecipe& recipe) { return !wanted(recipe.name); });
  json catalogue = {{"atlases", bake_atlases(recipes, data, sheets)}};
  if (wanted("sounds")) catalogue["sounds"] = describe(bake_sounds(data));
  // The catalogue holds only the chosen atlases here, so writing it would lose the entries of the
  // others.
  if (!only.empty()) return;

  std::ofstream file(data / "catalogue.json");
  // endl flushes the stream, so a write that fails at that point is noticed by the test.
  if (!(file << catalogue << std::endl)) throw std::runtime_error("cannot write the catalogue");
}

}  // namespace
}  // namespace bake

// Exits with 2 for wrong usage and 1 for a bake that failed.
int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: bake DATA SHEETS [NAME...]\n");
    return 2;
  }
  try {
    // With no names the two pointers are equal, which gives an empty list and so a full bake.
    bake::run(argv[1], argv[2], {argv + 3, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
  }
}
