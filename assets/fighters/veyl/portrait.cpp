/*
 * Enlarges the calm and pained heads of the costume 2.8 times for the two portraits.
 */
#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {

Portraits portraits() {
  const Heads heads = costume().heads;
  const Space close_up = rigid_space({22, 40}, 0, {2.8, 2.8});
  return {placed(heads.at(calm), close_up), placed(heads.at(pain), close_up)};
}

}  // namespace bake::fighters::veyl
