#include "bake/recipes.h"

namespace bake {

std::vector<AtlasRecipe> technique_atlases() {
  return {};
}

}  // namespace bake
