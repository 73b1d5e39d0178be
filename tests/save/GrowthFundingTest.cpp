// The gem and shard funding passes: steps from their tables (added rows appear, removed ones stay), which
// steps are reached, free and premium claims with their refusals, the pass bought later, and the shard
// choice of a special premium step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/models/OfferModels.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::Triple;
using save_test::Triples;

constexpr int32_t kFloorBase = 10010000;
constexpr int32_t kKnightShard = 30202;

class GrowthFundingTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    SaveLinks& links = SaveLinks::Get();
    links.ShowTip = [this](const std::string& id) { tips.push_back(id); };
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
    links.ShowShardSelect = [this](int32_t num, std::function<void()> onSelect) {
      shardNum = num;
      this->onSelect = std::move(onSelect);
    };
    links.CloseWindow = [this](int32_t id) { closed.push_back(id); };
  }

  LocalSave& StartAt(int32_t chapter, int32_t floor) {
    LocalSave& save = Start();
    save.mStage()->CurrentChapter = chapter;
    save.mTowerData()->CurrentFloorID = kFloorBase + floor;
    return save;
  }
  void Clear() {
    tips.clear();
    shown.clear();
    notifications.clear();
  }

  std::vector<std::string> tips;
  std::vector<std::vector<Triple>> shown;
  int32_t shardNum = 0;
  std::function<void()> onSelect;
  std::vector<int32_t> closed;
};

TEST_F(GrowthFundingTest, FirstStartHoldsAStepPerRowSavedInTheMainFile) {
  LocalSave& save = Start();
  std::vector<int32_t> chapters, floors;
  for (const auto& [chapter, step] : save.mGemFunding()->dataDic) {
    chapters.push_back(chapter);
    EXPECT_EQ(step.chapter, chapter);
    EXPECT_FALSE(step.freeRewardClaimed || step.premiumRewardClaimed);
  }
  for (const auto& [level, step] : save.mShardFunding()->dataDic) floors.push_back(step.level);
  EXPECT_EQ(chapters, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(floors, (std::vector<int32_t>{5, 10, 11}));
  EXPECT_FALSE(save.mGemFunding()->PassUnlocked());
  // Claims, the bought pass and the steps come back through the file.
  save.mStage()->CurrentChapter = 3;
  save.mGemFunding()->UnlockPass();
  ASSERT_TRUE(save.mGemFunding()->OnClaimPremiumReward(2));
  save.mTowerData()->CurrentFloorID = kFloorBase + 6;
  save.mTowerData()->Refresh();
  ASSERT_TRUE(save.mShardFunding()->OnClaimFreeReward(5));
  std::unique_ptr<LocalSave::SaveData> read = MainFileAfterWriter();
  EXPECT_TRUE(read->mGemFundingData.passUnlocked);
  EXPECT_TRUE(read->mGemFundingData.dataDic.at(2).premiumRewardClaimed);
  EXPECT_FALSE(read->mGemFundingData.dataDic.at(2).freeRewardClaimed);
  EXPECT_EQ(read->mGemFundingData.dataDic.size(), 5u);
  EXPECT_TRUE(read->mShardFundingData.dataDic.at(5).freeRewardClaimed);
  EXPECT_FALSE(read->mShardFundingData.passUnlocked);
}

// A main file written before the passes had members (only the base member) loads, and the start fills
// the steps from the tables.
TEST_F(GrowthFundingTest, OlderMainFileGetsItsStepsAtTheNextStart) {
  auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/older_localsave.json");
  ASSERT_TRUE(text.has_value());
  ASSERT_NE(text->find(R"("mGemFundingData":{"ForceRefresh":true})"), std::string::npos);
  ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath("localsave.txt"), *text));
  LocalSave& save = Start();
  EXPECT_EQ(save.mGemFunding()->dataDic.size(), 5u);
  EXPECT_EQ(save.mShardFunding()->dataDic.size(), 3u);
  EXPECT_EQ(save.mStage()->CurrentChapter, 1);
}

TEST_F(GrowthFundingTest, StepsAreReachedBelowTheCurrentChapterAndFloor) {
  struct Case {
    const char* what;
    bool gem;
    int32_t key;
    bool granted;
  } cases[] = {
      {"chapter 1 passed", true, 1, true},   {"chapter 4 passed", true, 4, true},
      {"chapter 5 is being played", true, 5, false}, {"floor 10 cleared", false, 10, true},
      {"floor 11 is next", false, 11, false}, {"floor 5 cleared", false, 5, true},
  };
  LocalSave& save = StartAt(5, 11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    const bool result = c.gem ? save.mGemFunding()->OnClaimFreeReward(c.key) : save.mShardFunding()->OnClaimFreeReward(c.key);
    EXPECT_EQ(result, c.granted);
    EXPECT_EQ(tips, c.granted ? std::vector<std::string>{} : std::vector<std::string>{"Tips_CompleteLevelFirst"});
    EXPECT_EQ(shown.size(), c.granted ? 1u : 0u);
    EXPECT_EQ(Sent("GrowthPass_UpdateNoti"), c.granted);
    const bool claimed = c.gem ? save.mGemFunding()->GetGemGrowthProperty(c.key)->freeRewardClaimed
                               : save.mShardFunding()->GetShardGrowthProperty(c.key)->freeRewardClaimed;
    EXPECT_EQ(claimed, c.granted);
  }
}

TEST_F(GrowthFundingTest, FreeRewardIsGrantedOnce) {
  LocalSave& save = StartAt(3, 1);
  const int64_t gold = save.GetGold();
  engine::LogCapture log;
  EXPECT_TRUE(save.mGemFunding()->OnClaimFreeReward(2));
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>{{{1, 1, 300}}}));
  EXPECT_NE(log.Text().find("analytics funding_growth chapter=2 type=FREE"), std::string::npos);
  Clear();
  EXPECT_FALSE(save.mGemFunding()->OnClaimFreeReward(2));
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(notifications.empty());
  EXPECT_EQ(save.GetGold(), gold + 300);
}

TEST_F(GrowthFundingTest, PremiumNeedsThePassBeforeAnythingElse) {
  LocalSave& save = StartAt(3, 6);
  struct Case {
    const char* what;
    std::function<bool()> press;
    const char* tip;
  } cases[] = {
      {"gem step reached", [&] { return save.mGemFunding()->OnClaimPremiumReward(1); }, "GEMS_FUNDING_UNLOCK"},
      {"gem step not reached", [&] { return save.mGemFunding()->OnClaimPremiumReward(5); }, "GEMS_FUNDING_UNLOCK"},
      {"shard step not reached", [&] { return save.mShardFunding()->OnClaimPremiumReward(10); }, "SHARDS_FUNDING_UNLOCK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    EXPECT_FALSE(c.press());
    EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    EXPECT_TRUE(shown.empty());
  }
  // Once bought, an unreached step answers with the reach tip instead.
  save.mGemFunding()->UnlockPass();
  Clear();
  EXPECT_FALSE(save.mGemFunding()->OnClaimPremiumReward(5));
  EXPECT_EQ(tips, std::vector<std::string>{"Tips_CompleteLevelFirst"});
}

TEST_F(GrowthFundingTest, BuyingThePassLaterOpensEveryPassedPremiumReward) {
  LocalSave& save = StartAt(3, 1);
  GrowthFundingManager::GemFundingData& gems = *save.mGemFunding();
  EXPECT_TRUE(gems.rewardAvailable());
  ASSERT_TRUE(gems.OnClaimFreeReward(1));
  ASSERT_TRUE(gems.OnClaimFreeReward(2));
  EXPECT_FALSE(gems.rewardAvailable());  // chapters 3 to 5 are not passed
  EXPECT_FALSE(save.mShardFunding()->rewardAvailable());  // no floor cleared
  gems.UnlockPass();
  EXPECT_TRUE(gems.rewardAvailable());
  const int64_t diamonds = save.GetDiamond();
  ASSERT_TRUE(gems.OnClaimPremiumReward(1));
  EXPECT_TRUE(gems.rewardAvailable());
  ASSERT_TRUE(gems.OnClaimPremiumReward(2));
  EXPECT_FALSE(gems.rewardAvailable());
  EXPECT_EQ(save.GetDiamond(), diamonds + 200 + 300);
  EXPECT_FALSE(gems.OnClaimPremiumReward(2));  // once only
}

TEST_F(GrowthFundingTest, SpecialShardStepPaysOnlyTheChosenShard) {
  LocalSave& save = StartAt(1, 11);
  GrowthFundingManager::ShardFundingData& shards = *save.mShardFunding();
  shards.UnlockPass();
  Clear();
  // The choice opens and nothing is granted yet; closing it without a choice leaves the step as it was.
  EXPECT_FALSE(shards.OnClaimPremiumReward(10));
  EXPECT_EQ(shardNum, 30);
  ASSERT_TRUE(onSelect);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(shards.GetShardGrowthProperty(10)->premiumRewardClaimed);
  EXPECT_TRUE(shards.rewardAvailable());
  // Pressed again and chosen: the window grants the shard, then runs the step's action.
  onSelect = nullptr;
  EXPECT_FALSE(shards.OnClaimPremiumReward(10));
  ASSERT_TRUE(onSelect);
  shards.ExchangeSpecialShard(kKnightShard, shardNum);
  notifications.clear();  // the bag's own
  onSelect();
  EXPECT_EQ(save.mEquip()->GetPropByID(kKnightShard)->Count, 30);
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>{{{3, kKnightShard, 30}}}));
  EXPECT_TRUE(shards.GetShardGrowthProperty(10)->premiumRewardClaimed);
  EXPECT_EQ(closed, std::vector<int32_t>{116});
  EXPECT_EQ(notifications, (std::vector<std::string>{"GrowthPass_UpdateNoti", "GrowthPass_UpdateUI"}));
  EXPECT_FALSE(shards.OnClaimPremiumReward(10));
  // A plain premium step grants its row.
  Clear();
  EXPECT_TRUE(shards.OnClaimPremiumReward(5));
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>{{{1, 2, 20}}}));
}

// An update that swaps chapter 5's row for chapter 6's keeps the count equal: the new step must still
// appear, and the old one stays with its claims.
TEST_F(GrowthFundingTest, RowsAddedInAnUpdateAppearAndRemovedStepsStay) {
  LocalSave& save = StartAt(6, 1);
  save.mGemFunding()->UnlockPass();
  ASSERT_TRUE(save.mGemFunding()->OnClaimPremiumReward(5));
  static LocalModelManager updated;  // kept: the record may read it after the test switched back
  updated.GemFundingModel().InitData(save_test::LoadTable<ConfigGemFunding>(save_test::TablePath("ConfigGemFundingUpdate")));
  DrainWriter();
  LocalModelManager::SetInstanceForTest(&updated);
  save.mGemFunding()->InitData();  // the start step over the updated table
  LocalModelManager::SetInstanceForTest(&save_test::FixtureTables());
  GrowthFundingManager::GemFundingData& gems = *save.mGemFunding();
  std::vector<int32_t> chapters;
  for (const auto& [chapter, step] : gems.dataDic) chapters.push_back(chapter);
  EXPECT_EQ(chapters, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(gems.dataDic.at(5).premiumRewardClaimed);
  EXPECT_FALSE(gems.dataDic.at(6).freeRewardClaimed);
  EXPECT_TRUE(save.IsDirty(LocalSave::EThreadWriteType::eLocal));
  // A step whose row is gone grants nothing and stays unclaimed (reported).
  save.mStage()->CurrentChapter = 7;
  Clear();
  engine::LogCapture log;
  EXPECT_FALSE(gems.OnClaimFreeReward(6));
  EXPECT_FALSE(gems.dataDic.at(6).freeRewardClaimed);
  EXPECT_NE(log.Text().find("GetDrops lv[6] is invalid."), std::string::npos);
}

}  // namespace
