// Number helpers at the edges of their types: truncation to one to three decimals far beyond 32-bit
// range, and absolute values of the most negative integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "src/core/MathQor.h"
#include "src/core/Utils.h"

namespace {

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
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.truncate(c.value), c.want) << c.value;
}

TEST(NumberLimits, AbsoluteValueOfTheMinimumSaturates) {
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(MathQor::Abs(std::numeric_limits<int32_t>::min() + 1), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathQor::Abs(int64_t{-5}), 5);
  EXPECT_EQ(MathQor::Abs(int32_t{0}), 0);
}

}  // namespace
