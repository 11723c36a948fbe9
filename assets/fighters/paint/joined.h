/*
 * Chains several vectors into one new vector, copying their elements in the order given.
 */
#pragma once

#include <vector>

namespace bake::fighters {

template <class T>
std::vector<T> joined(std::initializer_list<std::vector<T>> lists) {
  std::vector<T> all;
  for (const std::vector<T>& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace bake::fighters
