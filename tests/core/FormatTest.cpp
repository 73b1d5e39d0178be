/*
 * Checks the composite formatting in Utils: a table of formats with their expected text, formats
 * that cannot be parsed or applied, two threads formatting at once, and the joining of mixed
 * values. In the threaded test the writer uses FormatStringThread while the main thread uses
 * FormatString.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "src/core/Utils.h"

namespace {

struct Case {
  const char* name;
  // Holds its own text, so the comparison with want is by content and not by pointer.
  std::string got;
  const char* want;
};

TEST(Format, CompositeItemsAndNumberConventions) {
  // Every row is formatted while the array is built, before the loop compares the first one. 0.25
  // is exact in binary, so F1 meets a true tie and must give 0.3; -0.001 rounds to zero and must
  // lose its minus sign.
  const Case cases[] = {
      {"plain", Utils::FormatString("{0}-{1}", 3, "a"), "3-a"},
      {"repeat and order", Utils::FormatString("{1}{0}{1}", 'x', 'y'), "yxy"},
      {"D2 pads", Utils::FormatString("{0:D2}:{1:D2}", 5, 123), "05:123"},
      {"D2 negative", Utils::FormatString("{0:D3}", -7), "-007"},
      {"D5 long", Utils::FormatString("{0:D5}", int64_t{42}), "00042"},
      {"X2 byte", Utils::FormatString("{0:X2}{1:X2}", uint8_t{0xAB}, uint8_t{0x0C}), "AB0C"},
      {"x lower", Utils::FormatString("{0:x}", 255), "ff"},
      {"X of negative int", Utils::FormatString("{0:X}", -1), "FFFFFFFF"},
      {"doubled braces", Utils::FormatString("{{{0}}}", 7), "{7}"},
      {"float general", Utils::FormatString("{0}", 0.5f), "0.5"},
      {"float seven digits", Utils::FormatString("{0}", 1.0f / 3.0f), "0.3333333"},
      {"double", Utils::FormatString("{0}", 2.25), "2.25"},
      {"F1 rounds half away", Utils::FormatString("{0:F1}", 0.25), "0.3"},
      {"F2 default", Utils::FormatString("{0:F}", 1.0f), "1.00"},
      {"N0 groups", Utils::FormatString("{0:N0}", 1234567), "1,234,567"},
      {"N2 float", Utils::FormatString("{0:N2}", 12345.678), "12,345.68"},
      {"custom 0.0", Utils::FormatString("{0:0.0} ms", 16.66f), "16.7 ms"},
      {"custom 0.", Utils::FormatString("{0:0.}", 59.6f), "60"},
      {"custom #.##", Utils::FormatString("{0:#.##}", 2.5), "2.5"},
      {"width right", Utils::FormatString("[{0,4}]", 7), "[   7]"},
      {"width left", Utils::FormatString("[{0,-4}]", 7), "[7   ]"},
      {"bool", Utils::FormatString("{0}", true), "True"},
      {"negative zero rounds to zero", Utils::FormatString("{0:F2}", -0.001), "0.00"},
      {"no arguments keeps text", Utils::FormatString("100%"), "100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Format, MalformedFormatIsReportedAndComesBack) {
  // In order: an item left open, index 1 with a single argument, a lone closing brace, an index
  // that is no number, and D2, which fails only for a value that is not an integer.
  const char* bad[] = {"{0", "{1}", "a}b", "{x}", "{0:D2}"};
  for (const char* format : bad) {
    // A new capture each round, so the report of an earlier format cannot satisfy this one.
    engine::LogCapture log;
    std::string out = std::string(format) == "{0:D2}" ? Utils::FormatString(format, 1.5f) : Utils::FormatString(format, 1);
    EXPECT_EQ(out, format) << log.Text();
    EXPECT_TRUE(log.Contains("Utils.FormatString:mFormatStringBudier try failure!!! string :")) << format << "|" << log.Text();
  }
  engine::LogCapture log;
  EXPECT_EQ(Utils::FormatStringThread("{2}", 1), "{2}");
  EXPECT_TRUE(log.Contains("Utils.FormatStringThread:mFormatStringBudierThread try failure!!!"));
}

TEST(Format, WriterThreadAndMainThreadFormatSideBySide) {
  // Sized before the thread starts: the writer only assigns to existing elements, and the main
  // thread reads them after join().
  std::vector<std::string> written(2000);
  std::thread writer([&] {
    for (size_t i = 0; i < written.size(); ++i) written[i] = Utils::FormatStringThread("{0}/Save/{1:D4}", "u", i);
  });
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(Utils::FormatString("{0}-{1}", i, i), std::to_string(i) + "-" + std::to_string(i));
  writer.join();
  for (size_t i = 0; i < written.size(); ++i) {
    char want[32];
    std::snprintf(want, sizeof want, "u/Save/%04zu", i);
    ASSERT_EQ(written[i], want);
  }
}

TEST(Format, GetStringJoinsTextForms) {
  EXPECT_EQ(Utils::GetString("SetResolution w ", 720, " h ", 1280), "SetResolution w 720 h 1280");
  EXPECT_EQ(Utils::GetString(), "");
}

}  // namespace
