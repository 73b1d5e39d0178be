// Design constants over a fixture Logic table (tests/fixtures/tables/game_config_logic.txt, so that a
// designer's edit of the shipped one changes no expectation), the downloaded settings and the room's
// map modifiers.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/tables/BattleTables.h"
#include "src/tables/GameConfig.h"
#include "src/tables/IAMazonS3Manager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/LogicModel.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Runs the constants against a small Logic table instead of the shipped one. SetUp fills the owned
// models from the fixture and drops kept settings, so each test starts from the table's own values
// until it installs a hook or a settings text.
class GameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic.LoadFromAssetPath(tables_test::Fixture("game_config_logic.txt"), false);
    models->LogicModel().Init(logic);
    GameConfig::ResetSettingsForTest();
  }
  // Several hooks in the tests below hold references to locals of the test body, so they must be
  // gone before another test can call them. Settings kept from a test's document are dropped as
  // well.
  void TearDown() override {
    TableLinks::Reset();
    GameConfig::ResetSettingsForTest();
  }
  ConfigLogic logic;
  tables_test::OwnModels models;
  // Only game_config.json gets the text; another name gets an empty one. The text is captured by
  // value because the hook outlives this call.
  void Settings(const std::string& text) {
    TableLinks::Get().GetConfig = [text](const std::string& name) { return name == "game_config.json" ? text : ""; };
  }
};

TEST(LogicModel, IntegerGettersRoundHalfToEven) {
  tables_test::TempDir dir;
  // The last row repeats id 1 with a word instead of a number, so the first-row check at the end
  // would fail if a later row replaced an earlier one.
  dir.Write("logic.txt", "ID\tNotes\tValue\n1\t\t2.5\n2\t\t3.5\n3\t\t0.5\n4\t\t-2.5\n5\t\t2.6\n6\t\t1e12\n7\t\t-7.49\n1\t\tlater\n");
  ConfigLogic table;
  table.LoadFromAssetPath(dir / "logic.txt", false);
  LogicModel logic;
  logic.Init(table);
  struct Case { int32_t id; int32_t expected; };
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Other values go to
  // the nearest whole number, and 99, which has no row, gives 0.
  for (const Case& c : {Case{1, 2}, Case{2, 4}, Case{3, 0}, Case{4, -2}, Case{5, 3}, Case{7, -7}, Case{99, 0}}) {
    EXPECT_EQ(logic.GetValue<int32_t>(c.id), c.expected) << c.id;
  }
  EXPECT_EQ(logic.GetValue<float>(1), 2.5f);
  EXPECT_EQ(logic.GetValue<int64_t>(6), 999999995904LL);  // 1e12 as a float
  // 1e12 does not fit into 32 bits, and the getter stops at the largest value instead of wrapping.
  EXPECT_EQ(logic.GetValue<int32_t>(6), INT32_MAX);
  EXPECT_EQ(logic.GetValue<int16_t>(2), 4);
  EXPECT_EQ(logic.GetBeanById(1)->Value, 2.5f);  // the first row of an id
}

TEST_F(GameConfigTest, ConstantsReadTheirLogicRows) {
  EXPECT_EQ(GameConfig::GetDefaultDiamond(), 50);
  EXPECT_EQ(GameConfig::GetDefaultCoin(), 300);
  EXPECT_FLOAT_EQ(GameConfig::GetReboundHit(), 0.75f);
  EXPECT_EQ(GameConfig::GetKeyTrustCount(), 5);
  EXPECT_EQ(GameConfig::GetModeLevelKey(), 5);
  EXPECT_EQ(GameConfig::GetBoxChooseGold(1023), 300);
  EXPECT_EQ(GameConfig::GetBoxChooseTime(1026), 14400);
  EXPECT_EQ(GameConfig::GetTimeBoxTime(1023), 86400);
  // An id without a row reads as 0.
  EXPECT_EQ(GameConfig::GetValue<int32_t>(12345), 0);
}

TEST_F(GameConfigTest, SaveDependentConstants) {
  EXPECT_EQ(GameConfig::GetMaxKeyCount(), 20);
  // The hook is asked at each call, so the limit moves from 20 to 30 without building the models
  // again.
  TableLinks::Get().BattlePassUnlocked = [] { return true; };
  EXPECT_EQ(GameConfig::GetMaxKeyCount(), 30);

  // Level 5 itself already opens artifacts; 4 is the last closed level.
  TableLinks::Get().GetMainLevel = [] { return 4; };
  EXPECT_FALSE(GameConfig::GetOpenArtifact());
  TableLinks::Get().GetMainLevel = [] { return 5; };
  EXPECT_TRUE(GameConfig::GetOpenArtifact());
}

TEST_F(GameConfigTest, SettingsOverrideTheEnergyConstants) {
  EXPECT_EQ(GameConfig::GetMaxKeyStartCount(), 40);  // twice Logic 1001 without a document
  EXPECT_EQ(GameConfig::GetKeyRecoverTime(), 720);

  // A document that appears later is looked for again.
  Settings(R"({"key_max_start": 7, "key_recover_second": 600})");
  EXPECT_EQ(GameConfig::GetMaxKeyStartCount(), 7);
  EXPECT_EQ(GameConfig::GetKeyRecoverTime(), 600);
  int32_t value = -1;
  // The document exists but lacks this key. The call returns false and still overwrites the -1
  // with 0, so a caller cannot keep a default in the variable.
  EXPECT_FALSE(GameConfig::TryGet_Game("ad_key_max", value));
  EXPECT_EQ(value, 0);
}

TEST_F(GameConfigTest, SettingsOutsideTheirRangeAreIgnoredWithAReport) {
  // One key is too large, one is a quoted text and one is 0. Each falls back to the value used
  // without a document and adds one error, hence three in all.
  Settings(R"({"key_max_start": 5000, "key_recover_second": "600", "ad_key_max": 0})");
  engine::LogCapture log;
  EXPECT_EQ(GameConfig::GetMaxKeyStartCount(), 40);
  EXPECT_EQ(GameConfig::GetKeyRecoverTime(), 720);
  EXPECT_EQ(GameConfig::GetAdKeyCount(), 5);
  EXPECT_EQ(log.ErrorCount(), 3) << log.Text();
  EXPECT_TRUE(log.Contains("key_max_start 5000 is outside 1 to 999"));
  EXPECT_TRUE(log.Contains("key_recover_second is not a whole number"));
}

// The first call fixes the value at 5, and a document that arrives later changes nothing until the
// settings are reset. This is why the fixture resets them around each test.
TEST_F(GameConfigTest, AdKeyCountIsKeptOnceComputed) {
  EXPECT_EQ(GameConfig::GetAdKeyCount(), 5);
  Settings(R"({"ad_key_max": 9})");
  EXPECT_EQ(GameConfig::GetAdKeyCount(), 5);
  GameConfig::ResetSettingsForTest();
  EXPECT_EQ(GameConfig::GetAdKeyCount(), 9);
}

TEST_F(GameConfigTest, ASettingsTextThatIsNotAnObjectClearsItsDownloadTag) {
  const std::string file = IAMazonS3Manager::Folder_Config + "/" + IAMazonS3Manager::Config_Game;
  // An array, broken JSON and a bare number are all refused, since the settings must be an object.
  for (const char* text : {"[1, 2]", "{broken", "7"}) {
    // The tag is set again for each text because the previous pass cleared it. The getter below is
    // what reads the text and clears the tag.
    IAMazonS3Manager::SetLocalTag(file, "v3");
    EXPECT_EQ(engine::Preferences::GetString("data/config/game_config.json1"), "v3");
    Settings(text);
    EXPECT_EQ(GameConfig::GetMaxKeyStartCount(), 40) << text;
    EXPECT_EQ(IAMazonS3Manager::GetLocalTag(file), "") << text;
  }
}

TEST_F(GameConfigTest, RevivePriceRisesWithEachReviveUsed) {
  TableLinks::Get().BattleMode = [] { return 1001; };
  int32_t left = 2;
  // The hook reads left by reference, so the assignments below change the next price. With 2 left
  // none is used and the price is 30; with 1 left one is used and it is 60.
  TableLinks::Get().BattleRebornLeft = [&](int32_t) { return left; };
  EXPECT_EQ(GameConfig::GetRebornDiamond(), 30);
  left = 1;
  EXPECT_EQ(GameConfig::GetRebornDiamond(), 60);

  TableLinks::Get().BattleMode = [] { return 5001; };
  TableLinks::Get().BattleDailyID = [] { return 302; };
  left = 1;  // the endless mode allows one revive
  EXPECT_EQ(GameConfig::GetRebornDiamond(), 30);
}

TEST_F(GameConfigTest, TrapAndHealingModifiersLastForTheirRoom) {
  GameConfig::MapGoodData& map = GameConfig::MapGood();
  // MapGood hands out one shared object, so what Init leaves in it is seen by later callers.
  EXPECT_EQ(&map, &GameConfig::MapGood());

  int32_t room = 3;
  std::vector<std::string> attributes = {"TrapHit% + 50", "HPAdd% + 50", "Attack + 3"};
  TableLinks::Get().CurrentRoomID = [&] { return room; };
  TableLinks::Get().MapAttributes = [&] { return attributes; };
  TableLinks::Get().MapStandardDefence = [] { return int64_t{120}; };
  map.Init();
  EXPECT_EQ(map.GetTrapHit(), 90);  // base 60 raised by half
  EXPECT_FLOAT_EQ(map.GetHPAddPercent(), 0.5f);
  EXPECT_EQ(map.GetStandardDefence(), 120);
  // All three texts are kept, also the Attack one that neither getter above uses.
  EXPECT_EQ(map.attributes.size(), 3u);

  attributes.clear();
  room = 4;
  // Init starts afresh: nothing of room 3's 50 % may stay in the values of room 4.
  map.Init();
  EXPECT_EQ(map.GetTrapHit(), 60);
  EXPECT_FLOAT_EQ(map.GetHPAddPercent(), 0.0f);

  // A room whose modifier cell is empty (one empty text) builds quietly; a broken text is still said.
  {
    engine::LogCapture log;
    attributes = {""};
    map.Init();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(map.GetTrapHit(), 60);
    // The sign between name and number is missing, so the text cannot be read as a modifier.
    attributes = {"TrapHit% 50"};
    map.Init();
    EXPECT_TRUE(log.Contains("GetGoodData(string str)[TrapHit% 50] is invalid"));
    attributes.clear();
  }

  room = 0;  // no room yet: no modifiers at all
  attributes = {"TrapHit% + 50"};
  // With room 0 the hooks still offer a modifier and a defence of 120, but Init takes neither.
  map.Init();
  EXPECT_TRUE(map.attributes.empty());
  EXPECT_EQ(map.GetStandardDefence(), 0);
  EXPECT_EQ(map.GetTrapHit(), 60);

  // In this mode the daily ratio joins the base: 60 and 40 make 100.
  TableLinks::Get().BattleMode = [] { return 5001; };
  TableLinks::Get().DailyTrapHitRatio = [] { return 40; };
  EXPECT_EQ(GameConfig::GetTrapHitBase(), 100);
}

TEST(GameConfig, MapStyleRepeatsEveryFortyRooms) {
  struct Case { int32_t room; int32_t style; };
  // Each style covers ten rooms and there are four. Room 25 is in the third ten, so style 3; room
  // 41 starts again at style 1.
  for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{25, 3}, Case{40, 4}, Case{41, 1}}) {
    EXPECT_EQ(GameConfig::GetMapStyleID(c.room), c.style) << c.room;
  }
}

}  // namespace
