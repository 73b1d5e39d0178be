// Clip files are read by the engine's own flat reader; the library's values are the reference for
// what a file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"

using namespace engine;

namespace {

// What the library's values say the clip file holds, written out field by field.
std::string ByLibrary(const Json& root, const std::string& fallbackName) {
  std::ostringstream out;
  out << root.value("name", fallbackName) << " " << root.value("length", 0.0f) << " "
      << root.value("wrapMode", std::string("Once")) << "\n";
  std::vector<std::pair<float, std::string>> events;
  for (const Json& e : root.value("events", Json::array())) {
    std::ostringstream line;
    line << e.value("time", 0.0f) << " " << e.value("function", std::string()) << " " << e.value("string", std::string())
         << " " << e.value("float", 0.0f) << " " << e.value("int", 0);
    events.emplace_back(e.value("time", 0.0f), line.str());
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, line] : events) out << "event " << line << "\n";
  for (const Json& c : root.value("curves", Json::array())) {
    out << "curve " << c.value("path", std::string()) << " " << c.value("property", std::string());
    std::vector<std::array<float, 4>> keys;
    for (const Json& k : c.value("keys", Json::array())) {
      if (!k.is_array() || k.size() < 2) continue;
      std::array<float, 4> key{};
      for (size_t i = 0; i < std::min<size_t>(4, k.size()); ++i) key[i] = k[i].get<float>();
      keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    for (const auto& k : keys) out << " (" << k[0] << "," << k[1] << "," << k[2] << "," << k[3] << ")";
    out << "\n";
  }
  return out.str();
}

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
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("wrapMode") || root.contains("layers")) continue;
    ++clips;
    SCOPED_TRACE(entry.path().string());
    auto clip = AnimationClip::Parse(text, entry.path().stem().string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(ByEngine(*clip), ByLibrary(root, entry.path().stem().string()));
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
