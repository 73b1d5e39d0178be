// Number helpers at the edges of their types: truncation to one to three decimals far beyond 32-bit
// range, absolute values of the most negative integers, and the conversions and roundings that stop at
// their target's bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "src/core/MathQor.h"
#include "src/core/SaturateCast.h"
#include "src/core/Utils.h"

namespace {

// The function pointer lets one loop cover the three truncations. Floats near 3e6 are 0.25 apart
// and near 5e7 they are whole numbers, so the large rows hold nothing to cut and must come back
// unchanged. 2147483.5 is 2147483500 thousandths, just inside 32-bit range, while 3e38 times ten
// exceeds float itself.
TEST(NumberLimits, DecimalTruncationKeepsLargeValues) {
  struct Case {
    float (*truncate)(float);
    float value;
    float want;
  } cases[] = {
      {&Utils::GetFloat3, 3e6f, 3e6f},            // 3e9 thousandths: a 32-bit cast gave -2147483.75
      {&Utils::GetFloat3, -3e6f, -3e6f},
      {&Utils::GetFloat2, 5e7f, 5e7f},
      {&Utils::GetFloat1, 1e9f, 1e9f},
      {&Utils::GetFloat1, 3e38f, 3e38f},          // near the top of float
      {&Utils::GetFloat3, 2147483.5f, 2147483.5f},
      {&Utils::GetFloat2, -1.239f, -1.23f},       // still toward zero
  };
  // The comparison allows four representable steps, since -1.23 has no exact binary form; near 3e6
  // that is a tolerance of 1.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.truncate(c.value), c.want) << c.value;
}

// In two's complement the minimum has no positive counterpart: -2147483648 would need 2147483648,
// one more than the type holds, so the result stops at the maximum.
TEST(NumberLimits, AbsoluteValueOfTheMinimumSaturates) {
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
  // The neighbour, -2147483647, has a magnitude that fits exactly, so it reaches the same result
  // without saturating.
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int32_t>::min() + 1), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathQor::Abs(int64_t{-5}), 5);
  EXPECT_EQ(MathQor::Abs(int32_t{0}), 0);
}

// The boundary rows follow the spacing of representable values. Floats just below 2^31 are 128
// apart, which makes 2147483520 the last one inside, and just beyond -2^31 they are 256 apart,
// hence -2147483904. Doubles just below 2^63 are 1024 apart. CeilBig is expected to stop at
// -2147483647, one above the minimum that RoundToInt gives for the same -3e9.
TEST(NumberLimits, ConversionsStopAtTheTargetsBounds) {
  // The 32-bit bounds are held in 64 bits so that kMax32 + 1 and kMin32 - 1 are real values; in
  // int32_t they would overflow.
  constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float nan = std::nanf("");
  struct Case {
    const char* what;
    // Results of each target type are widened to 64 bits, so signed, unsigned, 32-bit and 64-bit
    // conversions can share one table.
    int64_t got;
    int64_t want;
  } cases[] = {
      {"NaN", SaturateCast<int32_t>(nan), 0},
      {"NaN to 64 bits", SaturateCast<int64_t>(static_cast<double>(nan)), 0},
      {"+inf", SaturateCast<int32_t>(kInf), kMax32},
      {"-inf", SaturateCast<int32_t>(-kInf), kMin32},
      {"toward zero", SaturateCast<int32_t>(-2.9f), -2},
      {"2^31 as float", SaturateCast<int32_t>(2147483648.0f), kMax32},
      {"largest float below 2^31", SaturateCast<int32_t>(2147483520.0f), 2147483520},
      {"-2^31 exactly", SaturateCast<int32_t>(-2147483648.0f), kMin32},
      {"just outside -2^31", SaturateCast<int32_t>(-2147483904.0f), kMin32},
      {"double just inside the top", SaturateCast<int32_t>(2147483646.9), 2147483646},
      {"double just above the top", SaturateCast<int32_t>(2147483647.5), kMax32},
      {"double just below the bottom", SaturateCast<int32_t>(-2147483648.5), kMin32},
      {"2^63", SaturateCast<int64_t>(9223372036854775808.0), kMax64},
      {"largest double below 2^63", SaturateCast<int64_t>(9223372036854774784.0), 9223372036854774784},
      {"-2^63", SaturateCast<int64_t>(-9223372036854775808.0), kMin64},
      {"64 to 32 above", SaturateCast<int32_t>(kMax32 + 1), kMax32},
      {"64 to 32 below", SaturateCast<int32_t>(kMin32 - 1), kMin32},
      {"64 to 32 inside", SaturateCast<int32_t>(kMin32), kMin32},
      {"unsigned to signed", SaturateCast<int32_t>(uint64_t{1} << 40), kMax32},
      {"signed to unsigned", SaturateCast<uint32_t>(int64_t{-1}), 0},
      {"RoundToInt 3e9", MathQor::RoundToInt(3e9f), kMax32},
      {"RoundToInt -3e9", MathQor::RoundToInt(-3e9f), kMin32},
      {"RoundToInt NaN", MathQor::RoundToInt(nan), 0},
      {"RoundToInt halves to even", MathQor::RoundToInt(2.5f), 2},
      {"RoundToInt -3.5 to -4", MathQor::RoundToInt(-3.5f), -4},
      {"CeilToInt 3e9", MathQor::CeilToInt(3e9f), kMax32},
      {"CeilToInt just inside", MathQor::CeilToInt(2147483520.0f), 2147483520},
      {"FloorToInt -inf", MathQor::FloorToInt(-kInf), kMin32},
      {"FloorToInt -0.5", MathQor::FloorToInt(-0.5f), -1},
      {"CeilBig -3e9", MathQor::CeilBig(-3e9f), -kMax32},
      {"Utils::Ceil +inf", Utils::Ceil(kInf), kMax32},
      {"Utils::Floor 1e10", Utils::Floor(1e10f), kMax32},
      {"Utils::Floor -1e10", Utils::Floor(-1e10f), kMin32},
  };
  // Many rows expect the same bound, so the label is what tells a failing row from the others.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
