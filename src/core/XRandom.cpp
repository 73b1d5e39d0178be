/*
 * Steps one 48-bit state and cuts each result from its top bits; next() is the single place where
 * the state advances. The wider draws combine two steps, and some draws repeat until a value fits,
 * so the number of steps per call can vary. Changing how many steps a method takes shifts every
 * later result for the same seed.
 */
#include "src/core/XRandom.h"

#include <cmath>
#include <stdexcept>

#include "src/core/DateTime.h"

namespace {
uint64_t _seedUniquifier = 8682522807148012ULL;
}

int64_t XRandom::seedUniquifier() {
  _seedUniquifier *= 181783497276652981ULL;
  return static_cast<int64_t>(_seedUniquifier);
}

int64_t XRandom::nanoTime() { return static_cast<int64_t>(static_cast<uint64_t>(DateTime::Now().Ticks()) * 100u); }

XRandom::XRandom() : XRandom(seedUniquifier() ^ nanoTime()) {}

XRandom::XRandom(int64_t seed_) : seed((seed_ & mask) ^ multiplier) {}

void XRandom::setSeed(int64_t seed_) {
  std::lock_guard<std::mutex> guard(lock_);
  seed = (seed_ & mask) ^ multiplier;
  // The spare value belongs to the old sequence; kept, it would be the first Gaussian after
  // reseeding.
  haveNextNextGaussian = false;
}

int32_t XRandom::next(int32_t bits) {
  uint64_t state = (static_cast<uint64_t>(seed) * static_cast<uint64_t>(multiplier) + static_cast<uint64_t>(addend)) &
                   static_cast<uint64_t>(mask);
  seed = static_cast<int64_t>(state);
  // With 32 bits the shift is 16 and state bit 47 becomes the sign; with fewer bits the result is
  // not negative.
  return static_cast<int32_t>(static_cast<uint32_t>(state >> (48 - bits)));
}

int32_t XRandom::nextInt() { return next(32); }

int32_t XRandom::nextInt(int32_t bound) {
  if (bound <= 0) throw std::invalid_argument(BadBound);
  int32_t r = next(31);
  int32_t m = bound - 1;
  if ((bound & m) == 0) return static_cast<int32_t>((static_cast<int64_t>(bound) * r) >> 31);
  // Redraws when u lies in the incomplete last block below 2^31, where the sum wraps negative. For
  // bound 3 that rejects 2147483646 and 2147483647, which would otherwise favour 0 and 1.
  for (int32_t u = r; static_cast<int32_t>(static_cast<uint32_t>(u) - static_cast<uint32_t>(r = u % bound) +
                                           static_cast<uint32_t>(m)) < 0;
       u = next(31)) {
  }
  return r;
}

int32_t XRandom::nextInt(int32_t min, int32_t max) {
  if (max <= min) return min;
  int64_t value = next(32);
  int64_t magnitude = value < 0 ? -value : value;  // -2^31 has the magnitude 2^31 here
  return static_cast<int32_t>(min + magnitude % (static_cast<int64_t>(max) - min));
}

int64_t XRandom::nextLong() {
  int64_t high = next(32);
  int64_t low = next(32);
  return static_cast<int64_t>(static_cast<uint64_t>(high) << 32) + low;
}

bool XRandom::nextBoolean() { return next(1) != 0; }

float XRandom::nextFloat() { return static_cast<float>(next(24)) / static_cast<float>(1 << 24); }

double XRandom::nextDouble() {
  int64_t high = next(26);
  int64_t low = next(27);
  return static_cast<double>((high << 27) + low) * DOUBLE_UNIT;
}

double XRandom::nextGaussian() {
  // nextDouble() runs under this non-recursive lock, so next() must not take it too.
  std::lock_guard<std::mutex> guard(lock_);
  if (haveNextNextGaussian) {
    haveNextNextGaussian = false;
    return nextNextGaussian;
  }
  double v1, v2, s;
  do {
    v1 = 2 * nextDouble() - 1;
    v2 = 2 * nextDouble() - 1;
    s = v1 * v1 + v2 * v2;
  } while (s >= 1 || s == 0);
  double multiplierValue = std::sqrt(-2 * std::log(s) / s);
  nextNextGaussian = v2 * multiplierValue;
  haveNextNextGaussian = true;
  return v1 * multiplierValue;
}

void XRandom::nextBytes(std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    int32_t rnd = nextInt();
    for (size_t n = std::min<size_t>(bytes.size() - i, 4); n-- > 0; rnd >>= 8) bytes[i++] = static_cast<uint8_t>(rnd);
  }
}
