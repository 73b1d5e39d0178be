// The behaviour families' tuning files: the loader reads a record into its typed struct once and
// reports each missing or broken file, record or field once, leaving the neutral value; every shipped
// family file gives each registered behaviour its record, and the family's monsters and bosses build
// their trees, normal and elite, without a single report of the loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "tests/battle/ai/AI3001_3040Support.h"

namespace {

// Nested record of Sample. Its 0 is what an entry keeps when it can't be read.
struct Strike {
  int32_t attack = 0;
  void Read(const AIDataRecord& r) { r.Read("attack", attack); }
};
// Has one field for each kind of value the tests read: whole number, fraction, range, list of
// numbers, text and list of nested records. The initial values matter, because a read that fails
// leaves them standing and the fault cases below check for them.
struct Sample {
  int32_t count = 0;
  float ratio = 0.0f;
  AIRange wait;
  std::vector<int32_t> ids;
  std::string state;
  std::vector<Strike> strikes;
  void Read(const AIDataRecord& r) {
    r.Read("count", count);
    r.Read("ratio", ratio);
    r.Read("wait", wait);
    r.Read("ids", ids);
    r.Read("state", state);
    r.Read("strikes", strikes);
  }
};

// Holds all six fields Sample reads, since a field left out is reported as an error.
constexpr const char* kGood =
    R"({"AI1": {"count": 3, "ratio": 0.25, "wait": [200, 400], "ids": [5001, 5002], "state": "AttackEnd",
                "strikes": [{"attack": 5044}, {"attack": 5045}]}})";

// Points the content directory at a temporary one, so that the relative path given to AIDataFile
// finds the text a test has just written.
class AIDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be taken before SetContentDir below, or TearDown would put the temporary path back
    // instead of the real one.
    saved = engine::Paths::ContentDir();
    dir = std::filesystem::temp_directory_path() / ("aidata_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The settings folder has to exist already: an ofstream creates a file but not its
    // directories.
    std::filesystem::create_directories(dir / "settings");
    engine::Paths::SetContentDir(dir.string());
  }
  void TearDown() override {
    engine::Paths::SetContentDir(saved);
    std::filesystem::remove_all(dir);
  }
  // Replaces any earlier text. The stream is a temporary that closes at the end of the statement,
  // so the text is on disk before the next read.
  void Write(const std::string& text) { std::ofstream(dir / "settings" / "family.json") << text; }

  std::string saved;
  std::filesystem::path dir;
};

// Each expected value differs from the default in Sample, so a field that was skipped can't pass
// for one that was read.
TEST_F(AIDataTest, ARecordIsReadIntoItsStructOnceAndKeptForTheRun) {
  Write(kGood);
  AIDataFile file("settings/family.json");
  engine::LogCapture log;
  const Sample& s = file.Get<Sample>("AI1");
  EXPECT_EQ(s.count, 3);
  EXPECT_FLOAT_EQ(s.ratio, 0.25f);
  EXPECT_EQ(s.wait.min, 200);
  EXPECT_EQ(s.wait.max, 400);
  EXPECT_EQ(s.ids, (std::vector<int32_t>{5001, 5002}));
  EXPECT_EQ(s.state, "AttackEnd");
  ASSERT_EQ(s.strikes.size(), 2u);
  EXPECT_EQ(s.strikes[1].attack, 5045);
  Write("{}");  // a later change of the file is not read again
  // Compares addresses: the second Get must hand out the same object, which also keeps the
  // reference s valid. A fresh read of the emptied file would find no AI1 and report it.
  EXPECT_EQ(&file.Get<Sample>("AI1"), &s);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // The names also come from the first read, as the file on disk no longer has AI1.
  EXPECT_EQ(file.Names(), std::vector<std::string>{"AI1"});
}

// Each case breaks one thing and leaves the rest valid, so a single report is expected and it must
// be the one named.
TEST_F(AIDataTest, EachFaultIsReportedOnceAndLeavesTheNeutralValue) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    const char* report;
    std::function<void(const Sample&)> check;
  } cases[] = {
      {"no file", nullptr, "settings/family.json is missing or broken", [](const Sample& s) { EXPECT_EQ(s.count, 0); }},
      {"broken file", R"({"AI1": {"count": 3,)", "is missing or broken", [](const Sample& s) { EXPECT_TRUE(s.strikes.empty()); }},
      {"no record", R"({"AI2": {}})", "has no record AI1", [](const Sample& s) { EXPECT_EQ(s.wait.max, 0); }},
      {"missing field", R"({"AI1": {"count": 3, "ratio": 0.25, "ids": [], "state": "", "strikes": []}})", "lacks AI1.wait",
       [](const Sample& s) {
         // One missing field doesn't spoil the others: count is still read while wait stays at its
         // defaults.
         EXPECT_EQ(s.count, 3);
         EXPECT_EQ(s.wait.min, 0);
       }},
      {"fraction for a count", R"({"AI1": {"count": 2.5, "ratio": 1, "wait": [1, 2], "ids": [], "state": "", "strikes": []}})",
       "AI1.count has the wrong kind",
       [](const Sample& s) {
         // 2.5 is refused rather than cut to 2, while the whole number 1 is accepted for the float
         // ratio.
         EXPECT_EQ(s.count, 0);
         EXPECT_FLOAT_EQ(s.ratio, 1.0f);
       }},
      {"range of three", R"({"AI1": {"count": 1, "ratio": 1, "wait": [1, 2, 3], "ids": [], "state": "", "strikes": []}})",
       "AI1.wait has the wrong kind", [](const Sample& s) { EXPECT_EQ(s.wait.min, 0); }},
      {"text in a list of ids", R"({"AI1": {"count": 1, "ratio": 1, "wait": [1, 2], "ids": [1, "x"], "state": "", "strikes": []}})",
       "AI1.ids has the wrong kind", [](const Sample& s) { EXPECT_TRUE(s.ids.empty()); }},
      {"broken nested record", R"({"AI1": {"count": 1, "ratio": 1, "wait": [1, 2], "ids": [], "state": "", "strikes": [{"attack": 1}, 7]}})",
       "AI1.strikes[1] has the wrong kind",
       [](const Sample& s) {
         // A list of records keeps its length: the entry 7 at index 1 becomes a default Strike and
         // index 0 is still read. The list of ids above is different, as one bad entry leaves it
         // empty.
         ASSERT_EQ(s.strikes.size(), 2u);
         EXPECT_EQ(s.strikes[0].attack, 1);
         EXPECT_EQ(s.strikes[1].attack, 0);
       }},
  };
  for (const Case& c : cases) {
    // Clears the text of the case before, so the case without a file really finds none.
    std::filesystem::remove(dir / "settings" / "family.json");
    if (c.text != nullptr) Write(c.text);
    // A new object for each case, because one that has read its file keeps the result.
    AIDataFile file("settings/family.json");
    engine::LogCapture log;
    c.check(file.Get<Sample>("AI1"));
    file.Get<Sample>("AI1");  // kept: not read or reported again
    EXPECT_EQ(log.ErrorCount(), 1) << c.name << "\n" << log.Text();
    EXPECT_TRUE(log.Contains(c.report)) << c.name << "\n" << log.Text();
  }
}

// The shipped files, read as the game reads them.
class AIShippedDataTest : public ai_test::FamilyTest {
 protected:
  // The tree test below creates behaviours by name from this registry, so the families have to be
  // in it before the test body runs.
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterAI5001_5020(behaviours);
    RegisterAI3041_3090(behaviours);
    RegisterAI3091_3141(behaviours);
    RegisterAI5021_5040(behaviours);
    RegisterAI5041_5060(behaviours);
  }
};

// Checks both directions: a registered class needs a record, and a record needs a class.
TEST_F(AIShippedDataTest, EveryBehaviourOfAFamilyHasItsRecord) {
  struct Family {
    const char* path;
    std::function<void(engine::ClassRegistry<AIBase>&)> registration;
  } families[] = {{"settings/ai/AI3001_3040.json", RegisterAI3001_3040}, {"settings/ai/AI5001_5020.json", RegisterAI5001_5020},
                  {"settings/ai/AI3041_3090.json", RegisterAI3041_3090}, {"settings/ai/AI3091_3141.json", RegisterAI3091_3141},
                  {"settings/ai/AI5021_5040.json", RegisterAI5021_5040},
                  {"settings/ai/AI5041_5060.json", RegisterAI5041_5060}};
  // Kinds with nothing to tune of their own: one that never acts, one that does nothing, the bouncers, the
  // chaser, the hanging ones and the kinds that read the record of the kind whose tree they take over.
  const std::set<std::string> untuned = {"AI3016", "AI5011", "AI3103", "AI3107", "AI3109", "AI3112", "AI3113", "AI3115", "AI3116",
                                         "AI3117", "AI3118", "AI3119", "AI3120", "AI3121", "AI3122", "AI3123", "AI3127", "AI3128", "AI3138"};
  for (const Family& f : families) {
    // Holds one family at a time, so a record placed in another family's file shows up as having
    // no class.
    engine::ClassRegistry<AIBase> registry;
    f.registration(registry);
    AIDataFile file(f.path);
    engine::LogCapture log;
    const std::vector<std::string> names = file.Names();
    for (const std::string& name : registry.Names()) {
      // Only the need for a record is waived. If such a kind has one after all, it still passes
      // the check below.
      if (untuned.count(name) > 0) continue;
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << f.path << " has no " << name;
    }
    for (const std::string& name : names) EXPECT_TRUE(registry.Has(name)) << f.path << " tunes " << name << ", which has no class";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  }
  engine::LogCapture log;
  // This file is checked only for being read without a report; no registry is compared with it.
  AIDataFile("settings/mechanisms.json").Record("");
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Spawns each kind twice, normal and elite, and lets them all run together, since the loop drops
// none of them.
TEST_F(AIShippedDataTest, EveryMonsterAndBossBuildsItsTreeWithoutAReport) {
  struct Family {
    std::function<void(engine::ClassRegistry<AIBase>&)> registration;
    const char* prefab;  // + the id
  } families[] = {{RegisterAI3001_3040, "Game/Soldier/SoldierNode"}, {RegisterAI5001_5020, "Game/Boss/BossNode"},
                  {RegisterAI3041_3090, "Game/Soldier/SoldierNode"}, {RegisterAI3091_3141, "Game/Soldier/SoldierNode"},
                  {RegisterAI5021_5040, "Game/Boss/BossNode"},
                  {RegisterAI5041_5060, "Game/Boss/BossNode"}};
  // Opened before the first spawn, so that reports made while spawning, binding or running are all
  // caught.
  engine::LogCapture log;
  int32_t n = 0;
  for (const Family& f : families) {
    engine::ClassRegistry<AIBase> family;
    f.registration(family);
    for (const std::string& name : family.Names()) {
      // Cuts off the leading "AI": "AI3001" gives 3001, which serves as both the prefab suffix and
      // the spawn id.
      const int32_t id = std::stoi(name.substr(2));
      for (bool elite : {false, true}) {
        // Spreads the spawns over a 9 by 9 block of cells: n = 0 gives (1, 1), n = 10 gives (2,
        // 2), and n = 81 starts over at (1, 1).
        auto* m = Spawn<EntityMonsterBase>(f.prefab + std::to_string(id), id, Cell(1 + n % 9, 1 + (n / 9) % 9), elite);
        ASSERT_NE(m, nullptr) << name;
        ++n;
        if (m->GetAI() != nullptr) continue;  // bound by its model from the game's own registry
        std::unique_ptr<AIBase> ai = behaviours.Create(name);
        ASSERT_NE(ai, nullptr) << name;
        ai->SetClassName(name);
        Bind(std::move(ai), m);
      }
    }
  }
  // At 1/60 s a frame this is 2 s, so records first read after the spawn are covered too.
  Frames(120);
  // Looks only for the loader's own prefix; other messages logged during the run don't fail the
  // test.
  EXPECT_FALSE(log.Contains("AIData:")) << log.Text();
}

}  // namespace
