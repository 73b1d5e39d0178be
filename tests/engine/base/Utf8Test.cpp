#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

TEST(Utf8, RoundTripsEveryWidthAndDropsMalformedBytes) {
  const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xAE";  // a, e-acute, a CJK ideograph, an emoji
  const std::vector<char32_t> cps = engine::Utf8ToCodepoints(text);
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0xE9, 0x4E2D, 0x1F3AE}));
  EXPECT_EQ(engine::CodepointsToUtf8(cps), text);
  // a stray continuation byte, a lead byte cut off at the end
  EXPECT_EQ(engine::Utf8ToCodepoints("x\x80y\xE4\xB8"), (std::vector<char32_t>{U'x', U'y'}));
}
