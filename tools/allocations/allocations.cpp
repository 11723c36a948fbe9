#include "allocations/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local long count = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}

long korvath::allocations() {
  return count;
}

// Not inlined, or the compiler takes the pairing of new with free for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++count;
  return std::malloc(std::max<std::size_t>(size, 1));
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
