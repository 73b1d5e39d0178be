// A seeded random generator for reproducible sequences (the room generator's map picks, the defence
// match's shared draws): a 48-bit linear congruential generator with multiplier 0x5DEECE66D and addend
// 11, so every result depends only on the seed and the order of calls.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

class XRandom {
 public:
  static constexpr int64_t multiplier = 0x5DEECE66DLL;
  static constexpr int64_t addend = 0xBLL;
  static constexpr int64_t mask = (1LL << 48) - 1;
  static constexpr double DOUBLE_UNIT = 1.0 / static_cast<double>(1LL << 53);
  static constexpr const char* BadBound = "bound must be positive";

  // Seeded from a per-process counter mixed with the local clock.
  XRandom();
  explicit XRandom(int64_t seed);
  XRandom(const XRandom&) = delete;
  XRandom& operator=(const XRandom&) = delete;

  void setSeed(int64_t seed);
  // The low `bits` bits of the next state step.
  int32_t next(int32_t bits);
  int32_t nextInt();
  // In [0, bound); raises std::invalid_argument for a bound of 0 or less.
  int32_t nextInt(int32_t bound);
  // In [min, max); min when max <= min (and nothing is drawn).
  int32_t nextInt(int32_t min, int32_t max);
  int64_t nextLong();
  bool nextBoolean();
  float nextFloat();
  double nextDouble();
  double nextGaussian();
  void nextBytes(std::vector<uint8_t>& bytes);

  int64_t seed = 0;

 private:
  static int64_t seedUniquifier();
  static int64_t nanoTime();

  double nextNextGaussian = 0.0;
  bool haveNextNextGaussian = false;
  std::mutex lock_;
};
