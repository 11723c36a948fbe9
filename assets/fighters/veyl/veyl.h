#pragma once

#include "fighters/character.h"

// A tall duellist who stands upright and strikes in long straight lines.
namespace bake::fighters::veyl {

Character character();

}  // namespace bake::fighters::veyl
