// The one conversion between number types that never overflows: a float becomes a whole number toward
// zero, NaN becomes 0 and whatever lies beyond the target's range becomes its nearest bound; a wider
// integer is clamped into a narrower one. Every rounding helper and hit amount goes through it, so that
// no cast of an out-of-range value is left undefined.
#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

template <std::integral To, typename From>
  requires std::floating_point<From> || std::integral<From>
To SaturateCast(From value) {
  if constexpr (std::floating_point<From>) {
    if (std::isnan(value)) return 0;
    // The lower bound is a power of two and exact in every float type; the upper one is exact or rounds
    // up to the next power of two, which no in-range value reaches.
    constexpr From lowest = static_cast<From>(std::numeric_limits<To>::min());
    constexpr From highest = static_cast<From>(std::numeric_limits<To>::max());
    if (value <= lowest) return std::numeric_limits<To>::min();
    if (value >= highest) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
  } else {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
  }
}
