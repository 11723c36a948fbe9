#include "bake/recipes.h"

namespace bake {

std::vector<AtlasRecipe> stage_atlases() {
  return {};
}

}  // namespace bake
