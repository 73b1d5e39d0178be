/*
 * Draws all numbers from one process-wide generator, so each draw shifts the results of those
 * after it: the same seed repeats a run only if the calls come in the same order.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(20261227u);
  return generator;
}
}  // namespace

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  // An empty range returns without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the span may not fit 32 bits: from -2000000000 to 2000000000 it is
  // 4000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Generator()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
  // 24 random bits give every float step of [0, 1] with 1 itself reachable.
  return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
