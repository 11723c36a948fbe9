#include "bake/recipes.h"

namespace bake {

std::vector<AtlasRecipe> interface_atlases() {
  return {};
}

}  // namespace bake
