#include "bake/recipes.h"

namespace bake {

std::vector<AtlasRecipe> screen_atlases() {
  return {};
}

}  // namespace bake
