#include "bake/recipes.h"

namespace bake {

std::vector<BakedSound> bake_sounds(const std::filesystem::path&) {
  return {};
}

}  // namespace bake
