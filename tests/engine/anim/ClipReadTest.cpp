// Clip files are read by the engine's own flat reader; the library's values are the reference for
// what a file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Files.h"
#include "tests/engine/anim/ClipByLibrary.h"

using namespace engine;

namespace {

std::string WrapName(WrapMode w) {
  switch (w) {
    case WrapMode::Once: return "Once";
    case WrapMode::Loop: return "Loop";
    case WrapMode::PingPong: return "PingPong";
    case WrapMode::ClampForever: return "ClampForever";
  }
  return "?";
}

std::string ByEngine(const AnimationClip& clip) {
  std::ostringstream out;
  out << clip.name() << " " << clip.length() << " " << WrapName(clip.wrapMode()) << "\n";
  for (const AnimationEvent& e : clip.events()) {
    out << "event " << e.time << " " << e.functionName << " " << e.stringParameter << " " << e.floatParameter << " "
        << e.intParameter << "\n";
  }
  for (const ClipCurve& c : clip.curves()) {
    out << "curve " << c.path << " " << c.property;
    for (const Keyframe& k : c.curve.keys()) out << " (" << k.time << "," << k.value << "," << k.inTangent << "," << k.outTangent << ")";
    out << "\n";
  }
  return out.str();
}

TEST(ClipReadTest, EveryShippedClipReadsAsTheLibraryReadsIt) {
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DORVELIN_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = Files::ReadAll(entry.path().string()).value_or("");
    const std::optional<std::string> byLibrary = ClipByLibrary(text, entry.path().stem().string());
    if (!byLibrary) continue;
    ++clips;
    SCOPED_TRACE(entry.path().string());
    auto clip = AnimationClip::Parse(text, entry.path().stem().string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(ByEngine(*clip), *byLibrary);
  }
  EXPECT_GT(clips, 0);
}

// The library's conversions and faults, written out.
TEST(ClipReadTest, OddFilesReadAsTheLibraryReadsThem) {
  struct Case {
    const char* text;
    const char* expected;  // what ByEngine writes; empty: no clip
  };
  const Case cases[] = {
      {R"({"length": 1, "wrapMode": "Loop"})", "odd 1 Loop\n"},
      // Numbers of every kind, true as 1, a key given twice keeps its last value.
      {R"({"name": "n", "length": 2, "length": 1.5, "events": [{"time": 1, "function": "Hit", "int": 2.9,
          "float": true}], "curves": [{"property": "alpha", "keys": [[1, 2, 3, 4, 5], [0, true], [9], "x",
          [0.5, -1, 0.25]]}]})",
       "n 1.5 Once\nevent 1 Hit  1 2\ncurve  alpha (0,1,0,0) (0.5,-1,0.25,0) (1,2,3,4)\n"},
      // Null lists hold nothing; a curve without a property and an event past the end are skipped.
      {R"({"length": 1, "events": null, "curves": [{"path": "a", "keys": null}, {"property": "x", "keys": 3}]})",
       "odd 1 Once\ncurve  x\n"},
      {R"({"length": 1, "events": [{"time": 2}]})", "odd 1 Once\n"},
      {R"({"length": -1})", "odd 0 Once\n"},
      {R"({"length": 1, "wrapMode": "Sideways"})", "odd 1 Once\n"},
      // Faults: the file gives no clip.
      {R"([1, 2])", ""},
      {R"({"length": 1,})", ""},
      {R"({"length": "1"})", ""},
      {R"({"name": 3})", ""},
      {R"({"events": [3]})", ""},
      {R"({"events": 3})", ""},
      {R"({"curves": [{"property": "x", "keys": [["0", 1]]}]})", ""},
      {R"({"curves": [{"property": "x", "keys": [[null, 1]]}]})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto clip = AnimationClip::Parse(c.text, "odd");
    EXPECT_EQ(clip ? ByEngine(*clip) : std::string(), c.expected);
  }
}

}  // namespace
