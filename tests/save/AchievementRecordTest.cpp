// The achievement record over the shipped achievement table (targets and steps: stages 10, hero
// levels 5, account levels 5 paying 20 gems, ...) and the fixture chapter chests (totals 5, 10, 25):
// add and raise-to reports, repeated claims, the stage achievement's chapter steps and the start-up
// catch-up.
#include <limits>
#include <string>
#include <vector>

#include "src/tables/TableLinks.h"
#include "src/save/AchievementData.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ConfigTableLoader.h"
#include "src/tables/ShopTables.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::Triple;
using save_test::Triples;
using Achievements = AchievementManager::AchievementData;

// Sends reports and claims to the achievement record of a started save and checks the counters,
// targets, gems and notifications that follow. A test starts the save, puts counters in place
// through Kind and then calls the record's own methods. The table is loaded before the save starts
// and dropped again in TearDown, because ConfigManager is a shared instance that outlives a test.
// Reward popups go to the list shown instead of the screen.
class AchievementRecordTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    LoadConfigTable(ConfigManager::Instance().configAchivement, "ConfigAchievement");
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
  }
  void TearDown() override {
    ConfigManager::Instance().configAchivement.reset();
    SaveRulesEnv::TearDown();
  }
  Achievements& Record() { return *LocalSave::Instance()->mAchievement(); }
  // Gives a reference into the live record, so an assignment through it sets a counter without
  // passing through CheckAchievement.
  AchievementManager::AchievementProperty& Kind(achievementProp kind) { return Record().dataDic[static_cast<int32_t>(kind)]; }

  std::vector<std::vector<Triple>> shown;
};

TEST_F(AchievementRecordTest, ReportsAddOrRaiseAndRaisingToTheSameValueSavesNothing) {
  Start();
  ASSERT_EQ(Record().dataDic.size(), 9u);
  // ReachLevel keeps the larger value: 12 against 3 stays 12, and 13 replaces it. UpgradeTalent
  // and CompleteTower add: 50 + 7 = 57 and 2 + 1 = 3.
  struct Case {
    const char* what;
    achievementProp kind;
    int32_t before, report, after;
    bool saved;
  } cases[] = {
      {"level 12 reported again", achievementProp::ReachLevel, 12, 12, 12, false},
      {"a lower level", achievementProp::ReachLevel, 12, 3, 12, false},
      {"level 13", achievementProp::ReachLevel, 12, 13, 13, true},
      {"talent draws add past the target", achievementProp::UpgradeTalent, 50, 7, 57, true},
      {"a tower floor adds one", achievementProp::CompleteTower, 2, 1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kind(c.kind).mCurrentValue = c.before;
    // Writes still pending from the start or the case before would leave the save dirty and hide
    // what this report does.
    DrainWriter();
    Record().CheckAchievement(c.kind, c.report);
    EXPECT_EQ(Kind(c.kind).mCurrentValue, c.after);
    EXPECT_EQ(LocalSave::Instance()->IsDirty(LocalSave::EThreadWriteType::eLocal), c.saved);
  }
  Record().dataDic.erase(static_cast<int32_t>(achievementProp::GetHero));
  Record().CheckAchievement(achievementProp::GetHero, 1);  // only logged
  // count is used here because Kind indexes the map and could itself create the entry.
  EXPECT_EQ(Record().dataDic.count(static_cast<int32_t>(achievementProp::GetHero)), 0u);
}

TEST_F(AchievementRecordTest, AClaimRaisesTheTargetByItsStepAndMayBeRepeatedAtOnce) {
  LocalSave& save = Start();
  Kind(achievementProp::ReachLevel).mCurrentValue = 17;  // target 5, step 5, 20 gems a claim
  const int64_t gems = save.GetDiamond();
  const int32_t id = static_cast<int32_t>(achievementProp::ReachLevel);
  // The counter of 17 covers the targets 5, 10 and 15, so three claims pass and the target ends at
  // 20. A claim does not lower the counter.
  for (int32_t target : {10, 15, 20}) {
    ASSERT_TRUE(Kind(achievementProp::ReachLevel).canClaim());
    notifications.clear();
    Record().AchivementRewarded(id);
    EXPECT_EQ(Kind(achievementProp::ReachLevel).mActivationValue, target);
    ASSERT_FALSE(notifications.empty());
    EXPECT_EQ(notifications.back(), "MainUI_QAUpdate");
  }
  EXPECT_FALSE(Kind(achievementProp::ReachLevel).canClaim());
  EXPECT_EQ(Kind(achievementProp::ReachLevel).mCurrentValue, 17);
  EXPECT_EQ(save.GetDiamond(), gems + 60);
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>(3, {{1, 2, 20}})));
}

TEST_F(AchievementRecordTest, TheStageAchievementStepsFromChapterTotalToChapterTotalAndThenIsFinished) {
  Start();
  Kind(achievementProp::ClearNormalStage).mCurrentValue = 30;
  ASSERT_EQ(Kind(achievementProp::ClearNormalStage).mActivationValue, 10);
  Record().AchivementRewarded(0);
  EXPECT_EQ(Kind(achievementProp::ClearNormalStage).mActivationValue, 25);
  Record().AchivementRewarded(0);
  // No total follows 25, so the target becomes the largest int32 and the 30 cleared stages stay
  // below it.
  EXPECT_EQ(Kind(achievementProp::ClearNormalStage).mActivationValue, std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(Kind(achievementProp::ClearNormalStage).canClaim()) << "after the last chapter nothing more is paid";
}

TEST_F(AchievementRecordTest, NineStoredAreLeftAloneAtStartUpAndFewerAreCaughtUp) {
  LocalSave& save = Start();
  // The level and stage total are set away from the stored counters, so that a catch-up would
  // show.
  save.GetUserInfo()->Level = 7;
  save.mStage()->TotalStageCleared = 12;
  Kind(achievementProp::ReachLevel).mCurrentValue = 3;
  Record().Refresh();
  Restarted();
  EXPECT_EQ(Kind(achievementProp::ReachLevel).mCurrentValue, 3) << "nine stored: no catch-up";

  // With one entry gone eight are stored, and the next start catches up the whole record: the
  // missing entry returns and ReachLevel goes from 3 to the user's level 7.
  Record().dataDic.erase(static_cast<int32_t>(achievementProp::UnlockArtifact));
  Record().Refresh();
  LocalSave& again = Restarted();
  ASSERT_EQ(Record().dataDic.size(), 9u);
  EXPECT_EQ(Kind(achievementProp::UnlockArtifact).mName, "UnlockArtifact");
  EXPECT_EQ(Kind(achievementProp::ReachLevel).mCurrentValue, 7);
  EXPECT_EQ(Kind(achievementProp::ClearNormalStage).mCurrentValue, 12);
  EXPECT_EQ(Kind(achievementProp::ClearNormalChapter).mCurrentValue, again.mStage()->CurrentChapter - 1);
  EXPECT_EQ(Kind(achievementProp::UpgradeEquipment).mCurrentValue, 1) << "at least 1";
}

}  // namespace
