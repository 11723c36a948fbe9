#pragma once

#include <concepts>
#include <cstdint>

namespace korvath {

// A set of the values of one enumeration, which has at most 64 of them.
template <class Enum>
class Flags {
 public:
  constexpr Flags() = default;

  template <std::same_as<Enum>... Values>
  constexpr Flags(Values... values) : bits_((bit(values) | ...)) {}  // NOLINT(google-explicit-constructor)

  // From `first` to `last`, both included.
  static constexpr Flags between(Enum first, Enum last) { return of((bit(last) << 1U) - bit(first)); }

  constexpr bool has(Enum value) const { return any(value); }
  constexpr bool any(Flags others) const { return (bits_ & others.bits_) != 0; }
  constexpr bool none(Flags others) const { return !any(others); }

  constexpr void set(Flags others) { bits_ |= others.bits_; }
  constexpr void clear(Flags others) { bits_ &= ~others.bits_; }
  constexpr void set(Flags others, bool on) { on ? set(others) : clear(others); }
  // Leaves only `chosen` on among `group`.
  constexpr void choose(Flags chosen, Flags group) { *this = (*this - group) | chosen; }

  constexpr Flags operator|(Flags others) const { return of(bits_ | others.bits_); }
  constexpr Flags operator-(Flags others) const { return of(bits_ & ~others.bits_); }

 private:
  static constexpr std::uint64_t bit(Enum value) { return std::uint64_t{1} << static_cast<unsigned>(value); }

  static constexpr Flags of(std::uint64_t bits) {
    Flags flags;
    flags.bits_ = bits;
    return flags;
  }

  std::uint64_t bits_ = 0;
};

}  // namespace korvath
