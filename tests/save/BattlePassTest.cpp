// The battle pass record: levels from the title data, the season window on the device clock and the
// start-over at a new season, levels bought with gems, level, paid and extra claims, the red dot, and its
// file "localbattlepass.txt".
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/online/TitleData.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/models/BattlePassModels.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC
using save_test::Triple;
using save_test::Triples;
using PassData = BattlePassManager::BattlePassData;

// Drives the battle pass record of a started save through title data, season dates, level
// purchases and claims, with a device clock that tests move by setting now. Levels and season
// reach the shared BattlePassModel first, either as title documents or set directly, and the
// record takes them over when its InitData runs. Because that model outlives a test, SetUp empties
// it. Tips and reward popups are gathered in lists, which the claim tests empty between cases.
constexpr int64_t kSeasonStart = 1719792000;  // 7/1/2024, the fixture season's start
// The window is 30.5 days long: (1722427200 - 1719792000) / 86400 = 30.5.
constexpr int64_t kSeasonEnd = 1722427200;    // 7/31/2024 12:00:00
constexpr int32_t kPassPack = 601;            // the fixture Shop row of "com.dorvelin.battlepass"

// A file that cannot be read comes back as empty text, so the caller's own checks have to catch
// it.
std::string Fixture(const std::string& name) {
  return engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/" + name).value_or("");
}

class BattlePassTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    Model().InitFromPlayfab({});  // no title data yet
    Model().InitSeasonData({});
    // The backend's clock is far from the device's: the season must follow the device.
    engine::Preferences::SetString("ServerTimestamp", std::to_string((kNow + 400 * 86400) * 1000));
    SaveLinks& links = SaveLinks::Get();
    links.ShowTip = [this](const std::string& id) { tips.push_back(id); };
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
  }

  static BattlePassModel& Model() { return LocalModelManager::Instance().BattlePassModel(); }
  // The fixture's title documents: levels 1 to 3, the extra row 4, season 2 through July 2024.
  static void Deliver() {
    // Both documents go in one call, after which the record starts again by itself, so no InitData
    // is needed after Deliver.
    TitleData::HandleDocuments({{"BattlePassReward", Fixture("tables/BattlePassReward.json")},
                                {"BattlePassSeason", Fixture("tables/BattlePassSeason.json")}});
  }
  // m ordinary levels paying gold, and the extra row m + 1 paying 5 gems.
  static void Levels(int32_t m) {
    // Row i holds level i + 1, so the last index, m, is the extra row. With m = 30 there are 31
    // rows: levels 1 to 30 and the extra row 31.
    std::vector<ConfigBattlePassRecord> rows(static_cast<size_t>(m) + 1);
    for (int32_t i = 0; i <= m; ++i) {
      rows[i].Level = i + 1;
      rows[i].TypeReward = i == m ? 1 : 0;
      rows[i].FreeReward = i == m ? "" : "1,1,10";
      rows[i].PaidReward = i == m ? "1,2,5" : "1,1,20";
    }
    Model().InitFromPlayfab(rows);
    // The season runs at kNow, so a save started afterwards finds it open.
    Model().InitSeasonData({2, "7/1/2024", "7/31/2024 12:00:00"});
  }
  // Looks the record up at each call, so it stays valid across a Restart, where a reference kept
  // from before would not.
  PassData& Pass() { return *LocalSave::Instance()->mBattlePass(); }
  void Clear() {
    tips.clear();
    shown.clear();
    notifications.clear();
  }
  // Besides listing the levels in the map's order, it checks that the entries carry the same level
  // as their keys.
  static std::vector<int32_t> Levels(const PassData& pass) {
    std::vector<int32_t> levels;
    for (const auto& [level, entry] : pass.dataDic) {
      EXPECT_EQ(entry.level, level);
      levels.push_back(level);
    }
    return levels;
  }

  std::vector<std::string> tips;
  std::vector<std::vector<Triple>> shown;
};

TEST_F(BattlePassTest, NewPlayerGetsTheLevelsWhenTheTitleDataArrive) {
  // The capture has to exist before the start, which logs the first message.
  engine::LogCapture log;
  Start();
  PassData& pass = Pass();
  EXPECT_TRUE(pass.dataDic.empty());
  // Experience begins at 100 and not at 0, which is level 1 at 100 points a level.
  EXPECT_EQ(pass.passExp, 100);
  EXPECT_EQ(pass.currentLevel(), 1);
  EXPECT_EQ(pass.Season, 0);
  EXPECT_FALSE(pass.isBattlePassSeasonOpen());
  EXPECT_TRUE(log.Contains("1 === <color=red>Get BattlePass data FAIL</color>"));
  // The first start writes the file, empty as it is.
  EXPECT_TRUE(LocalSave::Instance()->IsDirty(LocalSave::EThreadWriteType::eBattlePass));
  // These 30 points come before any season is known. Season 2 then replaces season 0 and the
  // start-over sets the experience back to 100.
  pass.AddPassExp(30);
  Deliver();
  // The number in front counts the starts of the record: 1 at launch, 2 after the documents
  // arrived.
  EXPECT_TRUE(log.Contains("2 === <color=green>Get BattlePass data SUCCESS</color>"));
  EXPECT_EQ(Levels(pass), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(pass.Season, 2);
  EXPECT_EQ(pass.passExp, 100);
  EXPECT_EQ(pass.passStartTime, kSeasonStart);
  EXPECT_EQ(pass.passExistTime, kSeasonEnd);
  EXPECT_TRUE(pass.isBattlePassSeasonOpen());
  EXPECT_FALSE(Sent("MainUI_Init_BattlePass"));
  // The extra row 4 has an entry in the record but does not count as a level.
  EXPECT_EQ(Model().maxBPLevel(), 3);
  // The next start keeps the levels and tells the home screen.
  DrainWriter();
  Restart();
  LocalSave::Instance()->InitData();
  EXPECT_EQ(Levels(Pass()), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Pass().Season, 2);
  EXPECT_TRUE(Sent("MainUI_Init_BattlePass"));
}

TEST_F(BattlePassTest, SeasonIsOpenOnlyStrictlyInsideItsWindowOnTheDeviceClock) {
  Start();
  Deliver();
  // Both ends are exclusive: at kSeasonStart and at kSeasonEnd the season is closed, one second
  // before the end it is still open. Only a date that cannot be read is reported; 31/07/2024 fails
  // because the month comes first. Being outside the window closes the season without a message.
  struct Case {
    const char* what;
    const char* start;
    const char* end;
    int64_t at;
    bool open;
    bool reported;
  } cases[] = {
      {"running", "7/1/2024", "7/31/2024 12:00:00", kNow, true, false},
      {"at its start", "7/1/2024", "7/31/2024 12:00:00", kSeasonStart, false, false},
      {"a second before its end", "7/1/2024", "7/31/2024 12:00:00", kSeasonEnd - 1, true, false},
      {"at its end", "7/1/2024", "7/31/2024 12:00:00", kSeasonEnd, false, false},
      {"not started", "7/5/2024", "7/31/2024", kNow, false, false},
      {"sortable dates", "2024-07-01", "2024-07-31T12:00:00", kNow, true, false},
      {"unreadable end", "7/1/2024", "31/07/2024", kNow, false, true},
      {"no start", "", "7/31/2024", kNow, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The season number stays 2, so a start-over cannot interfere with what the dates decide.
    Model().InitSeasonData({2, c.start, c.end});
    now = c.at;
    engine::LogCapture log;
    // The record takes the dates over from the model when it starts, so a changed season has no
    // effect on it before this call.
    Pass().InitData();
    EXPECT_EQ(Pass().isBattlePassSeasonOpen(), c.open);
    EXPECT_EQ(log.Contains("is not a date; the season is closed"), c.reported);
  }
  // Without level rows the season is closed whatever the dates.
  now = kNow;
  Model().InitFromPlayfab({});
  Model().InitSeasonData({2, "7/1/2024", "7/31/2024"});
  Pass().InitData();
  EXPECT_FALSE(Pass().isBattlePassSeasonOpen());
}

TEST_F(BattlePassTest, ANewSeasonStartsOverOnlyOnceItRuns) {
  Start();
  Deliver();
  // A start-over needs both a different season number and a clock inside the new window. In the
  // third case the clock stands at 1722556800 + 60, one minute into 8/2/2024, a day after the
  // season began.
  struct Case {
    const char* what;
    int32_t season;
    const char* start;
    const char* end;
    int64_t at;
    bool reset;
  } cases[] = {
      {"same season after its end", 2, "7/1/2024", "7/31/2024", kNow + 60 * 86400, false},
      {"new season starting later", 3, "8/1/2024", "8/31/2024", kNow, false},
      {"new season once it has started", 3, "8/1/2024", "8/31/2024", 1722556800 + 60, true},
      {"new season already over", 3, "6/1/2024", "6/30/2024", kNow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the record back to a running season 2, since the case before may have left it in
    // season 3. Going from 3 to 2 starts over too: the number has to differ, not to be higher.
    now = kNow;
    Model().InitSeasonData({2, "7/1/2024", "7/31/2024"});
    Pass().InitData();
    ASSERT_EQ(Pass().Season, 2);
    // The record is filled with values unlike those of a fresh season, so a start-over shows in
    // all of them.
    Pass().passUnlocked = true;
    Pass().passExp = 750;
    Pass().eRewardClaimTimes = 2;
    Pass().dataDic.at(1).freeRewardClaimed = Pass().dataDic.at(1).paidRewardClaimed = true;
    // The purchase mark of the pass pack is kept in the shop record, not in the pass. A start-over
    // has to clear it as well, so that the pass counts as not yet bought in the new season.
    LocalSave::Instance()->mShopOffer()->MarkAsBuyed(kPassPack);
    Model().InitSeasonData({c.season, c.start, c.end});
    now = c.at;
    Pass().InitData();
    EXPECT_EQ(Pass().Season, c.reset ? 3 : 2);
    EXPECT_EQ(Pass().passUnlocked, !c.reset);
    EXPECT_EQ(Pass().passExp, c.reset ? 100 : 750);
    EXPECT_EQ(Pass().eRewardClaimTimes, c.reset ? 0 : 2);
    EXPECT_EQ(Pass().dataDic.at(1).freeRewardClaimed, !c.reset);
    EXPECT_EQ(Pass().dataDic.at(1).paidRewardClaimed, !c.reset);
    // The entries themselves stay in either case; a start-over only takes back their claim flags.
    EXPECT_EQ(Levels(Pass()), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(LocalSave::Instance()->mShopOffer()->isPackPurchased(kPassPack), !c.reset);
  }
}

TEST_F(BattlePassTest, ABoughtLevelCostsAGemPerMissingPoint) {
  // The level is the experience divided by 100, and the missing points are what is left to the
  // next hundred: 250 is level 2 and lacks 50. Exactly on a hundred a full level is missing, so
  // 300 lacks 100 and not 0.
  struct Case {
    int32_t exp, level, missing, after;
  } cases[] = {{250, 2, 50, 300}, {100, 1, 100, 200}, {199, 1, 1, 200}, {300, 3, 100, 400}};
  // No title data are delivered, so the level arithmetic and the price are shown not to need the
  // level rows.
  LocalSave& save = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    Pass().passExp = c.exp;
    EXPECT_EQ(Pass().currentLevel(), c.level);
    EXPECT_EQ(Pass().expRequireToNextLV(), c.missing);
    const int64_t diamonds = save.GetDiamond();
    notifications.clear();
    Pass().PurchaseBPLevel();
    EXPECT_EQ(save.GetDiamond(), diamonds - c.missing);
    EXPECT_EQ(Pass().passExp, c.after);
    EXPECT_TRUE(Sent("MainUI_BattlePass"));
  }
}

TEST_F(BattlePassTest, LevelClaimsAndTheirRefusals) {
  LocalSave& save = Start();
  Deliver();
  Pass().passExp = 250;  // level 2
  // The cases build on each other, as the record is not reset between them: "again" relies on the
  // claim made before it. The missing pass is checked before the level, so level 3 without the
  // pass gives the unlock tip. A reward already claimed and a level that does not exist are
  // refused without a tip.
  struct Case {
    const char* what;
    bool paid;
    bool unlocked;
    int32_t level;
    bool granted;
    std::vector<std::string> tips;
    std::vector<std::vector<Triple>> shown;
  } cases[] = {
      {"free above the level", false, false, 3, false, {"Tips_CompleteLevelFirst"}, {}},
      {"paid without the pass above the level", true, false, 3, false, {"UI_BP_UNLOCK_REQUIRE"}, {}},
      {"paid without the pass", true, false, 1, false, {"UI_BP_UNLOCK_REQUIRE"}, {}},
      {"free reached", false, false, 2, true, {}, {{{1, 1, 200}}}},
      {"free again", false, false, 2, false, {}, {}},
      {"paid reached", true, true, 2, true, {}, {{{1, 2, 20}, {1, 1, 50}}}},
      {"paid again", true, true, 2, false, {}, {}},
      {"paid above the level", true, true, 3, false, {"Tips_CompleteLevelFirst"}, {}},
      {"no such level", false, true, 0, false, {}, {}},
  };
  const int64_t gold = save.GetGold();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Pass().passUnlocked = c.unlocked;
    EXPECT_EQ(c.paid ? Pass().OnClaimPaidReward(c.level) : Pass().OnClaimFreeReward(c.level), c.granted);
    EXPECT_EQ(tips, c.tips);
    EXPECT_EQ(shown, c.shown);
  }
  // Only the two granted claims of level 2 pay gold: 200 from the free reward and 50 from the paid
  // one, which also gives 20 gems.
  EXPECT_EQ(save.GetGold(), gold + 200 + 50);
  EXPECT_TRUE(Pass().dataDic.at(2).freeRewardClaimed && Pass().dataDic.at(2).paidRewardClaimed);
  EXPECT_FALSE(Pass().dataDic.at(1).freeRewardClaimed || Pass().dataDic.at(1).paidRewardClaimed);
}

// M = 30: the k-th extra reward needs (30 + k) x 100 experience, five at most.
TEST_F(BattlePassTest, ExtraRewardsPastTheLastLevel) {
  // The rows are in place before the start, so the record has its 31 entries at once.
  Levels(30);
  LocalSave& save = Start();
  ASSERT_EQ(Pass().dataDic.size(), 31u);
  for (int32_t level = 1; level <= 30; ++level) Pass().dataDic.at(level).freeRewardClaimed = true;
  // 3100 is enough for the first extra reward, so the refusal below can only come from the missing
  // pass.
  Pass().passExp = 3100;
  EXPECT_FALSE(Pass().GetExtraReward(31));
  EXPECT_EQ(tips, std::vector<std::string>{"UI_BP_UNLOCK_REQUIRE"});
  EXPECT_EQ(Pass().rewardAvailable(), 1);  // the extra row's entry keeps the dot on
  EXPECT_FALSE(Pass().CanClaimExtraReward());
  Pass().passUnlocked = true;
  // With the ordinary rewards marked as claimed on both sides, the red dot at the end depends on
  // the extra row alone.
  for (int32_t level = 1; level <= 30; ++level) Pass().dataDic.at(level).paidRewardClaimed = true;
  // The cases run in order, and a grant raises the next need by 100: after 3100 is paid, 3199 is
  // too little and 3200 is enough. After the fifth grant at 3500 the tip changes, and more
  // experience, even 9999, no longer helps.
  struct Case {
    int32_t exp;
    bool granted;
    const char* tip;
  } cases[] = {
      {3099, false, "Tips_CompleteLevelFirst"}, {3100, true, nullptr},  {3199, false, "Tips_CompleteLevelFirst"},
      {3200, true, nullptr},  {3300, true, nullptr}, {3400, true, nullptr}, {3499, false, "Tips_CompleteLevelFirst"},
      {3500, true, nullptr},  {3500, false, "UI_CLAIM_ALL_DESC"},          {9999, false, "UI_CLAIM_ALL_DESC"},
  };
  const int64_t diamonds = save.GetDiamond();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    Clear();
    Pass().passExp = c.exp;
    // Asked before the claim, because a granted claim raises the count and with it the experience
    // needed next.
    EXPECT_EQ(Pass().CanClaimExtraReward(), c.granted);
    EXPECT_EQ(Pass().GetExtraReward(31), c.granted);
    EXPECT_EQ(tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    EXPECT_EQ(shown.size(), c.granted ? 1u : 0u);
  }
  EXPECT_EQ(Pass().eRewardClaimTimes, 5);
  EXPECT_EQ(save.GetDiamond(), diamonds + 5 * 5);
  // The fifth marks the extra row's entry: the dot goes off.
  EXPECT_TRUE(Pass().dataDic.at(31).freeRewardClaimed && Pass().dataDic.at(31).paidRewardClaimed);
  EXPECT_EQ(Pass().rewardAvailable(), 0);
}

TEST_F(BattlePassTest, RedDotIsOffOnlyWhenEveryReachedRewardIsClaimed) {
  Start();
  Deliver();
  // Experience 400 reaches level 4, the extra row, whose unclaimed entry lights the dot even
  // without the pass. Paid rewards of ordinary levels count only once the pass is bought: with
  // level 1 claimed free, the dot is off without the pass and on with it.
  struct Case {
    const char* what;
    int32_t exp;
    bool unlocked;
    std::vector<int32_t> freeClaimed, paidClaimed;
    int32_t dot;
  } cases[] = {
      {"nothing claimed", 100, false, {}, {}, 1},
      {"level 1 free claimed, no pass", 100, false, {1}, {}, 0},
      {"level 1 free claimed, pass bought", 100, true, {1}, {}, 1},
      {"level 1 both claimed", 100, true, {1}, {1}, 0},
      {"level 2 reached", 200, true, {1}, {1}, 1},
      {"extra row reached, no pass", 400, false, {1, 2, 3}, {}, 1},
      {"extra row marked after its fifth reward", 400, false, {1, 2, 3, 4}, {4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pass().passExp = c.exp;
    Pass().passUnlocked = c.unlocked;
    // Both flags are written for the whole record, so no case inherits claims from the one before.
    for (auto& [level, entry] : Pass().dataDic) {
      entry.freeRewardClaimed = std::count(c.freeClaimed.begin(), c.freeClaimed.end(), level) != 0;
      entry.paidRewardClaimed = std::count(c.paidClaimed.begin(), c.paidClaimed.end(), level) != 0;
    }
    EXPECT_EQ(Pass().rewardAvailable(), c.dot);
  }
}

// A file written by today's game reads with every member; getDataSuccess is written as the title data
// stand and ignored when reading.
TEST_F(BattlePassTest, SavedFileKeepsTheSeasonAndItsClaims) {
  const std::string today = Fixture("filled_localbattlepass.json");
  // The stored flag has to be true, or the false read further down would not show that the file's
  // value is ignored.
  ASSERT_NE(today.find(R"("getDataSuccess":true)"), std::string::npos);
  // The file must be there before Start, which reads it. No title data are delivered, so season 7
  // and its claims are kept.
  ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath("localbattlepass.txt"), today));
  Start();
  PassData& pass = Pass();
  EXPECT_EQ(Levels(pass), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(pass.dataDic.at(2).freeRewardClaimed);
  EXPECT_TRUE(pass.dataDic.at(3).paidRewardClaimed);
  EXPECT_EQ(pass.Season, 7);
  EXPECT_TRUE(pass.passUnlocked);
  EXPECT_EQ(pass.passExp, 1250);
  EXPECT_EQ(pass.eRewardClaimTimes, 2);
  EXPECT_FALSE(pass.getDataSuccess());
  // A change is needed for the writer to write the file again; it also shows that the new value is
  // written.
  pass.AddPassExp(50);
  std::string expected = today;
  // The lengths 14 and 21 cover the quoted name, the colon and the old value. If the text were not
  // found, replace would throw and end the test.
  expected.replace(expected.find(R"("passExp":1250)"), 14, R"("passExp":1300)");
  expected.replace(expected.find(R"("getDataSuccess":true)"), 21, R"("getDataSuccess":false)");
  DrainWriter();
  // The whole text is compared, so the order and spelling of the members are checked along with
  // the values.
  EXPECT_EQ(FileUtils::GetXmlFileString("localbattlepass.txt"), expected);
  // Through the file once more, as the next start reads it.
  EXPECT_EQ(Levels(*FileAfterWriter<PassData>("localbattlepass.txt")), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(FileAfterWriter<PassData>("localbattlepass.txt")->passExp, 1300);
}

// A document that does not read changes nothing of its own; the others and the record's new start still run.
TEST_F(BattlePassTest, TitleDocumentsThatDoNotReadChangeNothing) {
  Start();
  Deliver();
  int32_t calls = Pass().callTime;
  // In the first case the season document is good and is still handled beside the broken levels. A
  // document that is left out, as in the second case, keeps what the model has.
  struct Case {
    const char* what;
    std::map<std::string, std::string> documents;
  } cases[] = {
      {"levels not JSON", {{"BattlePassReward", "[{"}, {"BattlePassSeason", Fixture("tables/BattlePassSeason.json")}}},
      {"levels not a list", {{"BattlePassReward", "{}"}}},
      {"season not an object", {{"BattlePassReward", Fixture("tables/BattlePassReward.json")}, {"BattlePassSeason", "[]"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    TitleData::HandleDocuments(c.documents);
    EXPECT_GT(log.ErrorCount(), 0);
    // One call starts the record once, however many documents it holds and whether or not they
    // could be read.
    EXPECT_EQ(Pass().callTime, ++calls);  // the record starts again whatever the documents held
    EXPECT_EQ(Model().maxBPLevel(), 3);
    EXPECT_EQ(Model().GetSeasonData().Season, 2);
  }
  // The shipped documents give the shipped levels and a season.
  TitleData::LoadShipped();
  EXPECT_EQ(Pass().callTime, ++calls);
  EXPECT_GT(Model().maxBPLevel(), 0);
  EXPECT_GT(Model().GetSeasonData().Season, 0);
}

}  // namespace
