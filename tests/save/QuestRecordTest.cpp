// The quest record over the fixture quests (4 play, 8 buy energy, 11 kill 50, 13 spend 20 energy from
// 12 stages, recurring 101 kill 100 worth 15) and point chests (20 to 100): reports, the fallback by
// id, the daily reset on the server-anchored clock with the device clock a day off either way,
// claims, chests and table changes between versions.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Preferences.h"
#include "src/tables/TableLinks.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/QuestData.h"
#include "src/tables/models/QuestModels.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC
using save_test::Triple;
using save_test::Triples;
using Quests = QuestManager::QuestData;

constexpr int64_t kDay = 86400;

class QuestRecordTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
    SaveLinks::Get().ShowLevelUpPopup = [this](int32_t exp) { levelUpExp.push_back(exp); };
  }
  // The backend's clock (Unix seconds) as the last log-in stored it.
  static void ServerAt(int64_t seconds) { engine::Preferences::SetString("ServerTimestamp", std::to_string(seconds * 1000)); }
  Quests& Record() { return *LocalSave::Instance()->mQuest(); }
  int32_t Progress(int32_t id) { return Record().GetQuestPropByID(id)->mCurrentProgress; }

  std::vector<std::vector<Triple>> shown;
  std::vector<int32_t> levelUpExp;
};

TEST_F(QuestRecordTest, ANewSaveHoldsEveryRowWithItsActionAndFiveClosedChests) {
  Start();
  Quests& quests = Record();
  ASSERT_EQ(quests.dataDic.size(), 5u);
  EXPECT_EQ(quests.dataDic[11].mName, "KillEnemy");
  EXPECT_EQ(quests.dataDic[11].mProp, 11);
  EXPECT_EQ(quests.dataDic[11].mQuestTarget, 50);
  EXPECT_TRUE(quests.dataDic[11].unlocked);
  EXPECT_FALSE(quests.dataDic[13].unlocked) << "opens at 12 cleared stages";
  EXPECT_EQ(quests.dataDic[101].mType, static_cast<int32_t>(QuestType::Recurring));
  EXPECT_EQ(quests.questResetTime, kNow + kDay);
  ASSERT_EQ(quests.rewardDic.size(), 5u);
  for (int32_t chest = 1; chest <= 5; ++chest) {
    EXPECT_EQ(quests.rewardDic[chest].claimValue, 20 * chest);
    EXPECT_FALSE(quests.rewardDic[chest].isClaimed);
  }
  // The record is written with the main file and read back as it was.
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mQuestData.dataDic.size(), 5u);
  EXPECT_EQ(file->mQuestData.questResetTime, kNow + kDay);
}

TEST_F(QuestRecordTest, ReportsCountUpToTheTargetOnlyForQuestsWatchingTheAction) {
  struct Case {
    const char* what;
    int32_t quest;
    int32_t before;
    QuestProp prop;
    int32_t amount;
    int32_t after;
    std::vector<std::string> sent;
  } cases[] = {
      {"the last report overshoots", 11, 47, QuestProp::KillEnemy, 10, 57, {"MainUI_QAUpdate", "MainUI_RecurringNoti"}},
      {"a quest at its target gains nothing (the season quest still counts)", 11, 57, QuestProp::KillEnemy, 10, 57, {"MainUI_RecurringNoti"}},
      {"a locked quest counts", 13, 0, QuestProp::ConsumeEnergy, 5, 5, {}},
      {"an amount of 0 changes nothing", 4, 0, QuestProp::PlayNormalMode, 0, 0, {}},
      {"another action leaves it", 4, 0, QuestProp::KillBoss, 3, 0, {}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record().dataDic[c.quest].mCurrentProgress = c.before;
    Record().dataDic[101].mCurrentProgress = 95;  // the season's kill quest reaches its 100 with the same report
    notifications.clear();
    Record().CheckQuest(c.prop, c.amount);
    EXPECT_EQ(Progress(c.quest), c.after);
    EXPECT_EQ(notifications, c.sent);
  }
}

TEST_F(QuestRecordTest, AClaimedQuestGainsNothingMoreThatDay) {
  Start();
  Record().CheckQuest(QuestProp::PlayNormalMode, 1);
  Record().ClaimQuestPointReward(4);
  Record().CheckQuest(QuestProp::PlayNormalMode, 1);
  EXPECT_EQ(Progress(4), 1);
  EXPECT_TRUE(Record().dataDic[4].isDone);
  EXPECT_EQ(Record().CountRewardAvailable(QuestType::Daily), 0);
}

TEST_F(QuestRecordTest, WithoutAWatchingQuestTheQuestStoredUnderTheActionsNumberCounts) {
  Start();
  DrainWriter();
  Record().CheckQuest(QuestProp::WatchAds, 1);  // no quest watches it, none is stored under 18
  EXPECT_FALSE(LocalSave::Instance()->IsDirty(LocalSave::EThreadWriteType::eLocal)) << "nothing changed, nothing saved";
  Record().dataDic[8].mProp = static_cast<int32_t>(QuestProp::SpinWheel);  // quest 8 now watches something else
  notifications.clear();
  Record().CheckQuest(QuestProp::PurchaseEnergy, 1);
  EXPECT_EQ(Progress(8), 1);
  EXPECT_EQ(notifications, std::vector<std::string>{"MainUI_QAUpdate"});
  Record().CheckQuest(QuestProp::PurchaseEnergy, 1);
  EXPECT_EQ(Progress(8), 1) << "at its target";
}

TEST_F(QuestRecordTest, TheDailyResetFollowsTheServerClockStrictlyPastMidnight) {
  struct Case {
    const char* what;
    int64_t device;  // device clock at the next start
    int64_t server;  // server clock at the next start
    bool reset;
    int64_t nextReset;
  } cases[] = {
      {"exactly midnight is not yet due", kNow + kDay, kNow + kDay, false, kNow + kDay},
      {"one second past midnight", kNow + kDay + 1, kNow + kDay + 1, true, kNow + 2 * kDay},
      {"device a day behind the server", kNow + 1, kNow + kDay + 1, true, kNow + 2 * kDay},
      {"device a day ahead of the server", kNow + kDay + 100, kNow + 100, false, kNow + kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = kNow;
    engine::Preferences::DeleteKey("ServerTimestamp");
    LocalSave& save = Start();
    save.mStage()->TotalStageCleared = 12;
    Record().CheckQuest(QuestProp::KillEnemy, 60);
    Record().ClaimQuestPointReward(11);
    Record().ClaimQuestPointReward(101);
    Record().MarkChestClaimed(1);
    now = c.device;
    ServerAt(c.server);
    Restarted();
    Quests& quests = Record();
    EXPECT_EQ(quests.questResetTime, c.nextReset);
    EXPECT_EQ(Progress(11), c.reset ? 0 : 60);
    EXPECT_EQ(Progress(101), c.reset ? 0 : 60);
    EXPECT_EQ(quests.dataDic[101].isDone, !c.reset);
    EXPECT_EQ(quests.rewardDic[1].isClaimed, !c.reset);
    EXPECT_EQ(quests.totalQuestPoint, c.reset ? 0 : 35);
    EXPECT_EQ(quests.dataDic[13].unlocked, c.reset) << "the reset also opens what the stages reached";
    EXPECT_EQ(quests.dataDic[11].mQuestTarget, 50);
    // A second start on the same server day changes nothing, whatever the device says.
    Record().CheckQuest(QuestProp::KillEnemy, 7);
    Restarted();
    EXPECT_EQ(Progress(11), c.reset ? 7 : 60);
    LocalSave::ResetForTest();
    std::filesystem::remove_all(dir_ / "Save");
  }
}

TEST_F(QuestRecordTest, ClaimsPayPointsToTheDayAndToTheSeasonOrThePass) {
  LocalSave& save = Start();
  const int32_t passBefore = save.mBattlePass()->passExp;
  Record().CheckQuest(QuestProp::KillEnemy, 100);
  notifications.clear();
  Record().ClaimQuestPointReward(101);
  EXPECT_EQ(Record().totalQuestPoint, 15);
  EXPECT_EQ(notifications, (std::vector<std::string>{"RecurringUI_UpdateProgress", "RecurringUI_UpdateQuestNoti"}));
  EXPECT_EQ(save.mBattlePass()->passExp, passBefore) << "season quests do not feed the pass";
  notifications.clear();
  Record().ClaimQuestPointReward(11);
  EXPECT_EQ(Record().totalQuestPoint, 35);
  EXPECT_EQ(save.mBattlePass()->passExp, passBefore + 20);
  EXPECT_EQ(notifications, std::vector<std::string>{"MainUI_QAUpdate"});
  EXPECT_FALSE(Record().HaveRewardAvaiable(11));
  EXPECT_FALSE(Record().HaveRewardAvaiable(999));
}

TEST_F(QuestRecordTest, ChestsOpenAtTheirPointsAndGrantEveryEntry) {
  LocalSave& save = Start();
  Record().totalQuestPoint = 40;
  EXPECT_TRUE(Record().canClaimThisChest(1));
  EXPECT_TRUE(Record().canClaimThisChest(2));
  EXPECT_FALSE(Record().canClaimThisChest(3));
  Record().totalQuestPoint = 100;
  EXPECT_TRUE(Record().canClaimThisChest(3));

  struct Case {
    const char* what;
    int32_t chest;
    std::vector<Triple> shown;
  } cases[] = {
      {"gems and an item (the item through the reward parser)", 2, {{1, 2, 10}, {3, 30101, 2}}},
      {"an epic chest opening and experience short of a level", 3, {{1, 22, 1}, {1, 1001, 50}}},
      {"keys and tower tickets", 4, {{1, 3, 5}, {1, 5, 2}}},
      {"wheel tickets and a currency the save's routines do not cover", 5, {{1, 8, 3}, {3, 30101, 3}}},
  };
  const int64_t gems = save.GetDiamond();
  const int32_t large = save.GetDiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge);
  const int32_t keys = save.GetKey();
  const int32_t tickets = save.GetTowerTicket();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    Record().DistributedQuestReward(c.chest);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], c.shown);
    EXPECT_TRUE(Record().isChestClaimed(c.chest));
  }
  EXPECT_EQ(save.GetDiamond(), gems + 10);
  EXPECT_EQ(save.GetDiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge), large + 1);
  EXPECT_EQ(save.GetKey(), keys + 5);
  EXPECT_EQ(save.GetTowerTicket(), tickets + 2);
  EXPECT_EQ(save.GetLuckyWheelTicket(), 3);
  ASSERT_NE(save.GetPropByID(30101), nullptr);
  EXPECT_EQ(save.GetPropByID(30101)->Count, 5);
  EXPECT_TRUE(levelUpExp.empty());
}

TEST_F(QuestRecordTest, ExperienceThatCompletesALevelGoesToTheLevelUpPopUp) {
  LocalSave& save = Start();
  save.userInfo->Exp = save.GetExpByLevel(save.GetMainLevel()) - 10;  // 50 more completes the level
  const int64_t exp = save.GetExp();
  Record().totalQuestPoint = 60;
  Record().DistributedQuestReward(3);
  EXPECT_EQ(levelUpExp, std::vector<int32_t>{50});
  EXPECT_EQ(save.GetExp(), exp) << "the pop-up applies it, not the chest";
}

TEST_F(QuestRecordTest, AStoredQuestKeepsItsTargetAndNewRowsAndBlankActionsAreFilledIn) {
  Start();
  Record().dataDic.erase(13);
  Record().dataDic[11].mQuestTarget = 77;  // an older version's target
  Record().dataDic[4].mProp = -1;           // an old save without actions
  Record().dataDic[4].mType = 0;
  Record().Refresh();
  Restarted();
  Quests& quests = Record();
  ASSERT_EQ(quests.dataDic.count(13), 1u);
  EXPECT_EQ(quests.dataDic[13].mProp, 13);
  EXPECT_FALSE(quests.dataDic[13].unlocked);
  EXPECT_EQ(quests.dataDic[11].mQuestTarget, 77);
  EXPECT_EQ(quests.dataDic[4].mProp, 4);
  EXPECT_EQ(quests.dataDic[4].mType, static_cast<int32_t>(QuestType::Daily));
}

}  // namespace
