#pragma once

#include <string>
#include <vector>

#include "bake/atlas.h"
#include "fighters/paint/palette.h"

namespace bake::fighters {

struct Strip {
  std::string caption;
  std::string sprite;
};

// Every frame of these sprites of the atlas, on one sheet for each costume.
void write_contact_sheets(const Atlas& atlas, const std::string& name, const std::vector<Strip>& strips,
                          const Palette& palette);

}  // namespace bake::fighters
