// Controller files are read by the engine's own flat reader; the library's values are the reference for
// what a file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Files.h"
#include "tests/engine/anim/ControllerByLibrary.h"

using namespace engine;

namespace {

// The same written out from what the engine read; clipNames are the names the library resolved.
std::string ByEngine(const AnimatorController& c, const std::vector<std::string>& clipNames) {
  // The two texts are compared whole, so every separator and the order of fields here must match
  // ControllerByLibrary and LayersByLibrary.
  std::ostringstream out;
  out << c.name() << "\n";
  for (const AnimatorParameter& p : c.parameters()) {
    out << "parameter " << p.name << " " << kTypes[static_cast<int>(p.type)] << " " << p.defaultValue << "\n";
  }
  // The names come from the reference text, so one that the engine cannot resolve loses its line
  // and the comparison fails.
  for (const std::string& name : clipNames) {
    if (AnimationClipPtr clip = c.ResolveClip(name)) out << "clip " << name << " " << clip->name() << "\n";
  }
  for (const AnimatorLayer& l : c.layers()) {
    out << "layer " << l.name;
    for (const AnimatorState& s : l.states) out << " | state " << s.name << " " << s.clip << " " << s.speed << " " << s.speedParameter;
    out << " | default " << l.defaultState;
    for (const AnimatorTransition& t : l.transitions) {
      // A transition from "Any" must have an empty from here, as the reference writes it as "->B".
      out << " | " << t.from << "->" << t.to << " " << t.hasExitTime << " " << t.exitTime << " " << t.offset;
      for (const AnimatorCondition& cond : t.conditions) {
        out << " " << cond.parameter << " " << kModes[static_cast<int>(cond.mode)] << " " << cond.threshold;
      }
    }
    out << "\n";
  }
  return out.str();
}

// Collects the clip names from the reference's "clip " lines, in their order, so that ByEngine
// writes its own lines in the same order.
std::vector<std::string> ClipNames(const std::string& described) {
  std::vector<std::string> names;
  std::istringstream in(described);
  for (std::string line; std::getline(in, line);) {
    // The name starts at 5 and runs to the next space: in "clip Show x" that space is at 9, and 9
    // - 5 gives the 4 letters of Show.
    if (line.rfind("clip ", 0) == 0) names.push_back(line.substr(5, line.find(' ', 5) - 5));
  }
  return names;
}

// Gives an empty text when the engine refuses the file, which is also what the reference gives for
// a refusal. A controller that was read has at least the line break after its name, so the two
// outcomes cannot be confused.
std::string Read(std::string_view text, const std::string& fallbackName, const std::string& reference) {
  auto c = AnimatorController::Parse(text, fallbackName);
  return c ? ByEngine(*c, ClipNames(reference)) : std::string();
}

class ControllerReadTest : public ::testing::Test {
 protected:
  // Controllers name their clips by paths such as Game/Animator/Clips/equip_show, so the content
  // folder has to be set before either reader looks them up.
  void SetUp() override { Paths::SetContentDir(DORVELIN_CONTENT_DIR); }
};

TEST_F(ControllerReadTest, EveryShippedControllerReadsAsTheLibraryReadsIt) {
  int controllers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DORVELIN_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // A file that cannot be read becomes an empty text, which is not JSON and so is passed over by
    // the next check.
    const std::string text = Files::ReadAll(entry.path().string()).value_or("");
    if (!IsControllerByLibrary(text)) continue;
    ++controllers;
    SCOPED_TRACE(entry.path().string());
    const std::string name = entry.path().stem().string();
    const std::string expected = ControllerByLibrary(text, name);
    // An empty reference would equal a refusal by the engine, so it is ruled out before the two
    // are compared.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Read(text, name, expected), expected);
  }
  // Without this the test would pass when no file was taken for a controller and nothing was
  // compared.
  EXPECT_GT(controllers, 0);
}

// The library's conversions and faults: every text reads as the reference reads it.
TEST_F(ControllerReadTest, OddTextsReadAsTheLibraryReadsThem) {
  // In the second text the reference keeps the name m, the parameters on, f and i, the states A
  // and B, and two of the five transitions. Of the others, one leads to Nowhere, which is not a
  // state, one has neither an exit time nor a condition, and one has the unknown mode Sometimes.
  const char* const texts[] = {
      // Defaults everywhere; true and false as numbers; a key given twice keeps its first place and
      // last value; lists given as objects, single values or null.
      R"({"layers": [{"states": [{"name": "A"}]}]})",
      R"({"name": "n", "name": "m", "parameters": [{"name": "on", "type": "Bool", "default": true},
          {"name": "f", "default": 2}, {"name": "i", "type": "Int", "default": -3.5}, {"name": "", "type": "Float"},
          {"name": "c", "type": "Colour"}], "layers": [{"name": "L", "states": [{"name": "A", "speed": true,
          "clip": "a", "speedParameter": "f"}, {"name": "B", "speed": 18446744073709551615}, {"clip": "x"}],
          "default": "B", "transitions": [{"from": "Any", "to": "B", "conditions": [{"parameter": "on"},
          {"parameter": "f", "mode": "Greater", "threshold": 1}]}, {"from": "A", "to": "B", "hasExitTime": true,
          "exitTime": 0.75, "offset": 0.25}, {"from": "A", "to": "Nowhere", "hasExitTime": true}, {"from": "B", "to": "A"},
          {"from": "B", "to": "A", "conditions": [{"parameter": "on", "mode": "Sometimes"}]}]}]})",
      R"({"parameters": {"p": {"name": "p"}}, "layers": {"only": {"states": {"s": {"name": "S"}}, "transitions": null}}})",
      R"({"parameters": null, "clips": null, "layers": null})",
      R"({"clips": {"Show": "Game/Animator/Clips/equip_show", "Gone": "Game/Animator/Clips/NoSuchClip", "Bad": 3}})",
      R"({"clips": ["Game/Animator/Clips/equip_show"], "layers": []})",
      R"({"clips": "Game/Animator/Clips/equip_show"})",
      // Faults: no controller.
      R"([1, 2])",
      R"({"layers": [}])",
      "",
      R"({"name": 3})",
      R"({"parameters": [3]})",
      R"({"parameters": [{"name": "p", "default": "1"}]})",
      R"({"parameters": [{"name": "p", "default": null}]})",
      R"({"parameters": 3})",
      R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})",
      R"({"layers": [{"states": [{"name": 1}]}]})",
      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "hasExitTime": 1}]}]})",
      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"mode": 2}]}]}]})",
      R"({"layers": [{"default": 1}]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The reference has to be made first, because its clip lines tell Read which names to ask the
    // engine for.
    const std::string expected = ControllerByLibrary(text, "odd");
    EXPECT_EQ(Read(text, "odd", expected), expected);
  }
}

}  // namespace
