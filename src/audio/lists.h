#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace korvath {

using Names = std::vector<std::string>;

// The pieces point into `text`. There is always at least one, and any of them may be empty.
std::vector<std::string_view> tonlyr_string_split(std::string_view text, std::string_view delimiter = ",");

// Removes a row and says whether the table shrank: its only row is blanked instead.
template <class Row>
bool tonlyr_ds_grid_delete_y(std::vector<Row>& table, int row) {
  if (row < 0 || row >= std::ssize(table)) return false;
  if (table.size() == 1) {
    table.front() = Row{};
    return false;
  }
  table.erase(table.begin() + row);
  return true;
}

// Picks each name of the pool once in a cycle. `last` holds the picks of this cycle; `held` the closing picks
// of the previous one, which must not open this one. Gives "" only for an empty pool.
std::string tonlyr_ds_list_random_unique(Random& random, Names& pool, Names& last, Names& held,
                                         std::optional<int> extra_offset = std::nullopt);

}  // namespace korvath
