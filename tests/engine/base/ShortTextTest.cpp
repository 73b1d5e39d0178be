#include "engine/base/ShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length around the word sizes, against texts one byte away at each place: a word that is skipped
// or an overlap that misses a byte lets one of them through.
TEST(ShortTextTest, TellsTextsApartByEveryByteAndLength) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string a;
    for (size_t i = 0; i < n; ++i) a.push_back(static_cast<char>('a' + i % 26));
    const std::string same = a;
    EXPECT_TRUE(engine::SameShortText(a, same)) << n;
    for (size_t at = 0; at < n; ++at) {
      std::string other = a;
      other[at] = static_cast<char>(other[at] ^ 0x01);
      EXPECT_FALSE(engine::SameShortText(a, other)) << n << " at " << at;
    }
    EXPECT_FALSE(engine::SameShortText(a, a + "x")) << n;
    // Views into a longer buffer: nothing past the end is compared.
    const std::string padded = a + "zzzzzzzz";
    EXPECT_TRUE(engine::SameShortText(a, std::string_view(padded).substr(0, n))) << n;
  }
}

}  // namespace
