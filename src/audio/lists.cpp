#include "audio/lists.h"

#include <algorithm>

namespace korvath {
namespace {

constexpr int kSmallestPoolThatHoldsBack = 3;

bool contains(const Names& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// Not std::shuffle, whose order differs from one library to the next.
void shuffle(Names& names, Random& random) {
  for (int i = static_cast<int>(names.size()) - 1; i > 0; --i) names[i].swap(names[random.integer(0, i)]);
}

// How many picks at the start of a cycle must avoid the names held back.
int guarded_picks(int pool_size, std::optional<int> extra_offset) {
  const int offset = pool_size / 2 + extra_offset.value_or(0);
  return pool_size - (offset >= pool_size ? pool_size - 2 : offset);
}

}  // namespace

std::vector<std::string_view> tonlyr_string_split(std::string_view text, std::string_view delimiter) {
  if (delimiter.empty()) return {text};
  std::vector<std::string_view> pieces;
  for (auto at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + delimiter.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string tonlyr_ds_list_random_unique(Random& random, Names& pool, Names& last, Names& held,
                                         std::optional<int> extra_offset) {
  if (pool.empty()) return "";
  const int size = static_cast<int>(pool.size());
  const bool holds_back = size >= kSmallestPoolThatHoldsBack;
  const auto qualifies = [&](const std::string& name) {
    return !contains(last, name) && !(holds_back && contains(held, name));
  };

  // A pool that lists a name twice runs dry before its cycle is full, and may even be held back whole.
  if (std::ssize(last) == size || std::ranges::none_of(pool, qualifies)) last.clear();
  if (std::ranges::none_of(pool, qualifies)) held.clear();

  shuffle(pool, random);
  const std::string& pick = *std::ranges::find_if(pool, qualifies);
  if (holds_back) {
    const int guarded = guarded_picks(size, extra_offset);
    if (std::ssize(last) == guarded - 1) held.clear();
    if (std::ssize(last) > guarded) held.push_back(pick);
  }
  last.push_back(pick);
  return pick;
}

}  // namespace korvath
