// A clip's local time for a play time, checked bit for bit against the plain way of wrapping it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

// The local time as std::fmod gives it.
float PlainLocalTime(const AnimationClip& clip, double playTime) {
  const double len = clip.length();
  if (len <= 0.0) return 0.0f;
  switch (clip.wrapMode()) {
    case WrapMode::Loop: {
      const double t = std::fmod(playTime, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::PingPong: {
      double t = std::fmod(playTime, 2.0 * len);
      if (t < 0) t += 2.0 * len;
      return static_cast<float>(t > len ? 2.0 * len - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return static_cast<float>(std::clamp(playTime, 0.0, len));
  }
  return 0.0f;
}

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Play times a clip meets: frame deltas summed as the players sum them (at several speeds), the whole
// lengths and the doubles either side of them, and odd values.
std::vector<double> PlayTimes(double len) {
  std::vector<double> times;
  for (const float dt : {1.0f / 15, 1.0f / 60, 1.0f / 240}) {
    for (const float speed : {1.0f, 0.37f, 2.5f}) {
      double t = 0.0;
      for (int frame = 0; frame < 4000; ++frame) {
        t += static_cast<double>(dt) * speed;
        times.push_back(t);
      }
    }
  }
  for (const double k : {1.0, 2.0, 3.0, 7.0, 1000.0, 12345.0, 536870911.0, 536870912.0, 1073741825.0, 6e9, 1e12}) {
    const double whole = k * len;
    times.insert(times.end(), {whole, std::nextafter(whole, 0.0), std::nextafter(whole, 1e300),
                               whole + 0.5 * len, 2.0 * whole, whole * 2.0 - std::nextafter(len, 0.0)});
  }
  std::mt19937_64 random(52);
  std::uniform_real_distribution<double> spread(0.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    times.push_back(spread(random) * len * 1000.0);
    times.push_back(std::ldexp(spread(random), static_cast<int>(random() % 80) - 40));
    times.push_back(std::ldexp(spread(random) * len, static_cast<int>(random() % 40)));
  }
  times.insert(times.end(), {0.0, -0.0, std::numeric_limits<double>::denorm_min(), -0.25 * len, -len, -1e9,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()});
  return times;
}

TEST(ClipTimeTest, WrappedTimesAreTheBitsOfThePlainRemainder) {
  const float lengths[] = {1.0f, 0.5f, 1.0f / 3, 0.1f, 2.7f, 0.0167f, 7.3f, 1234.5f, 1e-3f, 3e-8f,
                           std::numeric_limits<float>::denorm_min()};
  for (const WrapMode wrap : {WrapMode::Loop, WrapMode::PingPong, WrapMode::Once, WrapMode::ClampForever}) {
    for (const float length : lengths) {
      const AnimationClip clip("c", length, wrap);
      size_t wrong = 0;
      for (const double t : PlayTimes(length)) {
        if (Bits(clip.LocalTime(t)) == Bits(PlainLocalTime(clip, t))) continue;
        if (++wrong <= 3) {
          ADD_FAILURE() << "wrap " << static_cast<int>(wrap) << ", length " << length << ", play time "
                        << std::hexfloat << t << ": " << clip.LocalTime(t) << " instead of "
                        << PlainLocalTime(clip, t);
        }
      }
      EXPECT_EQ(wrong, 0u) << "wrap " << static_cast<int>(wrap) << ", length " << length;
    }
  }
  // A clip of no length and a not-a-number time.
  EXPECT_EQ(Bits(AnimationClip("c", 0.0f, WrapMode::Loop).LocalTime(3.5)), Bits(0.0f));
  EXPECT_TRUE(std::isnan(AnimationClip("c", 1.0f, WrapMode::Loop).LocalTime(std::nan(""))));
}

}  // namespace
}  // namespace engine
