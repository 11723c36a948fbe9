#pragma once

#include <string_view>

namespace korvath {

// The select screens number the characters from 1.
int roster_size();
std::string_view roster_name(int name_id);

}  // namespace korvath
