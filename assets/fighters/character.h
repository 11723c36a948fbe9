/*
 * Describes a fighter as plain data, which the atlas painter reads while several threads paint.
 * The actions are grouped in chapters, and each chapter gets its own contact sheets.
 */
#pragma once

#include <string>
#include <vector>

#include "fighters/paint/palette.h"
#include "fighters/rig/action.h"
#include "fighters/rig/close_up.h"
#include "fighters/rig/costume.h"

namespace bake::fighters {

// Actions that share a contact sheet.
struct Chapter {
  // Ends the name of the sheet's file, after the character's name and an underscore.
  std::string name;
  Actions actions;
};

inline std::vector<Chapter> chapters_of(Actions movement, Actions reactions, Actions attacks,
                                        Actions special_moves) {
  return {{"movement", std::move(movement)},
          {"reactions", std::move(reactions)},
          {"attacks", std::move(attacks)},
          {"special_moves", std::move(special_moves)}};
}

// Everything from which one fighter's atlas is painted.
struct Character {
  // Becomes part of every sprite name, so changing it renames them all.
  std::string name;
  int palette_number = 0;
  Palette palette;
  Costume costume;
  Portraits portraits;
  std::vector<Chapter> chapters;
};

}  // namespace bake::fighters
