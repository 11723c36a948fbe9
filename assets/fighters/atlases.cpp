#include "bake/recipes.h"

namespace bake {

std::vector<AtlasRecipe> fighter_atlases() {
  return {};
}

}  // namespace bake
