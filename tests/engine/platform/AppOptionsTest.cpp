/*
 * Feeds argument lists to AppOptions::Parse and checks the options or the error that come back. An
 * accepted line returns true with the fields filled in; a refused one returns false, names the
 * offending argument and leaves the options untouched. No run is started, so a test needs just an
 * options object and an error string.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppOptions.h"

using engine::AppOptions;

namespace {

TEST(AppOptions, DefaultsAreAWindowedPhoneScreen) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(AppOptions::Parse(std::vector<std::string>{}, &o, &error));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.frames, -1);
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_TRUE(o.screenshot.empty());
}

TEST(AppOptions, EveryFlagIsRead) {
  AppOptions o;
  std::string error;
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, which a signed parse could not hold.
  // --content uses the "=" form and the other flags with values take the next argument, so both
  // spellings are covered.
  ASSERT_TRUE(AppOptions::Parse({"--headless", "--frames", "120", "--seed", "18446744073709551615", "--data-dir", "/tmp/d",
                                 "--content=/tmp/c", "--screenshot", "out.png", "--size", "1170x2532",
                                 "--backend", "http://127.0.0.1:40123", "--software-render"},
                                &o, &error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed.value(), 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.contentDir, "/tmp/c");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.screenWidth, 1170);
  EXPECT_EQ(o.screenHeight, 2532);
  EXPECT_TRUE(o.sizeGiven);  // the frames are drawn at that size
  // Tells a size that was asked for from the default one, which the width and height alone could
  // not do.
  EXPECT_FALSE(AppOptions().sizeGiven);
  EXPECT_EQ(o.backendUrl, "http://127.0.0.1:40123");
  EXPECT_TRUE(o.softwareRender);
  EXPECT_FALSE(AppOptions().softwareRender);
}

TEST(AppOptions, TheScreenSizeMayGoToItsBoundsOnEachSide) {
  for (const char* size : {"240x8192", "8192x240"}) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse({"--size", size}, &o, &error)) << size << ": " << error;
    // Each text puts one side at 240 and the other at 8192; rebuilding it from the fields would
    // expose swapped sides.
    EXPECT_EQ(std::to_string(o.screenWidth) + "x" + std::to_string(o.screenHeight), size);
  }
}

TEST(AppOptions, BadArgumentsAreRefusedWithTheirName) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  // 239 and 8193 lie one step outside the accepted 240 to 8192. "12abc" must not pass as 12, and a
  // flag without its value is reported by the flag's own name.
  const Case cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"--frames"}, "--frames"},
      {{"--frames", "-3"}, "-3"},
      {{"--frames", "12abc"}, "12abc"},
      {{"--seed", "x"}, "--seed"},
      {{"--size", "1080"}, "1080"},
      {{"--size", "0x100"}, "0x100"},
      {{"--size", "100x99999"}, "100x99999"},
      {{"--size", "1x1"}, "1x1"},
      {{"--size", "239x1920"}, "239x1920"},
      {{"--size", "16384x16384"}, "16384x16384"},
      {{"--size", "1080x8193"}, "1080x8193"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--headless=1"}, "--headless=1"},
      {{"--backend", "127.0.0.1:80"}, "127.0.0.1:80"},
      {{"--backend", "http://"}, "http://"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    // Differs from the default of -1, so both a reset and a partial write by a failed parse would
    // show.
    o.frames = 77;
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(c.args, &o, &error)) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(o.frames, 77) << "a refused command line leaves the options alone";
  }
}

TEST(AppOptions, HelpIsAnsweredWhateverElseTheLineHolds) {
  // The last line holds a bad frame count, which is refused without the -h after it.
  const std::vector<std::string> lines[] = {{"--help"}, {"-h"}, {"--headless", "--help"}, {"--frames", "x", "-h"}};
  for (const auto& args : lines) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(args, &o, &error)) << args.back() << ": " << error;
    EXPECT_TRUE(o.help) << args.back();
  }
  AppOptions o;
  std::string error;
  ASSERT_TRUE(AppOptions::Parse({"--headless"}, &o, &error));
  EXPECT_FALSE(o.help);
}

}  // namespace
