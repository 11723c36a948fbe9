#include "fighters/roster.h"

#include <array>

namespace korvath {
namespace {

constexpr std::array kRoster{"tavik", "veyl", "ilvra"};

}  // namespace

int roster_size() {
  return kRoster.size();
}

std::string_view roster_name(int name_id) {
  return kRoster.at(name_id - 1);
}

}  // namespace korvath
