// The gem and shard funding passes: steps filled from their tables at start-up, the claim rules, the
// shard choice of special premium steps.
#include "src/save/GrowthFundingData.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/OfferModels.h"

namespace {

constexpr const char* kUpdateNoti = "GrowthPass_UpdateNoti";
constexpr const char* kUpdateUI = "GrowthPass_UpdateUI";
constexpr const char* kTipCompleteLevelFirst = "Tips_CompleteLevelFirst";
constexpr int32_t kShardSelectWindow = 116;  // WindowID_ShardSelectPanel

void LogGrowthFunding(int32_t chapter, const std::string& type) {
  engine::Log::Info("analytics funding_growth chapter=" + std::to_string(chapter) + " type=" + type);
}

void LogShardFunding(const std::string& step, const std::string& level, const std::string& id) {
  engine::Log::Info("analytics funding_shard step=" + step + " level=" + level + " id=" + id);
}

// The reward texts of a row, granted; nothing (reported under the pass's tag) for a row that left the
// table, so that the step stays unclaimed rather than paid with nothing.
template <class Row>
std::optional<std::vector<DropModel::DropData>> Grant(const Row* row, std::vector<std::string> Row::*list, int32_t key,
                                                      const char* tag, const std::string& context) {
  if (row == nullptr) {
    SdkManager::Bugly_Report(tag, "GetDrops lv[" + std::to_string(key) + "] is invalid.");
    return std::nullopt;
  }
  return LocalSave::Instance()->GetDropFromString(row->*list, true, context);
}

// After a grant: the step's flag, the save, the red dots' notification, the reward window.
void Claimed(bool& flag, LocalSaveBase& record, const std::vector<DropModel::DropData>& granted) {
  flag = true;
  record.Refresh();
  SaveLinks::Get().SendNotification(kUpdateNoti);
  TableLinks::Get().ShowRewardSimple(granted);
}

template <class Map>
typename Map::mapped_type* Find(Map& steps, int32_t key, const char* tag) {
  auto it = steps.find(key);
  if (it == steps.end()) {
    SdkManager::Bugly_Report(tag, "step " + std::to_string(key) + " is not in the record");
    return nullptr;
  }
  return &it->second;
}

const GemFundingModel& GemRows() { return LocalModelManager::Instance().GemFundingModel(); }
const ShardFundingModel& ShardRows() { return LocalModelManager::Instance().ShardFundingModel(); }

// Adds a step for every row the record lacks, keyed by the row's chapter or floor: a row swapped for
// another is added even when the counts agree. True when any step was added.
template <class Step, class Rows, class RowKey>
bool AddMissingSteps(std::map<int32_t, Step>& steps, const Rows& rows, RowKey rowKey, int32_t Step::*stepKey) {
  bool added = false;
  for (const auto& row : rows) {
    const int32_t key = row.*rowKey;
    if (steps.count(key) != 0) continue;
    Step step;
    step.*stepKey = key;
    steps.emplace(key, step);
    added = true;
  }
  return added;
}

// A reached step with its free reward, or with the bought pass its premium one, still to take.
template <class Step>
bool AnyClaimable(const std::map<int32_t, Step>& steps, bool passUnlocked) {
  for (const auto& [key, step] : steps) {
    if (step.canClaim() && (!step.freeRewardClaimed || (passUnlocked && !step.premiumRewardClaimed))) return true;
  }
  return false;
}

}  // namespace

// --- Gem pass: one step per chapter ---

bool GrowthFundingManager::GemFundingProperty::canClaim() const {
  return chapter < LocalSave::Instance()->Stage_GetCurrentChapter();
}

int32_t GrowthFundingManager::GemFundingData::currentChapter() const {
  return LocalSave::Instance()->Stage_GetCurrentChapter();
}

void GrowthFundingManager::GemFundingData::InitData() {
  if (AddMissingSteps(dataDic, GemRows().GetAllBeans(), &GemFunding::Chapter, &GemFundingProperty::chapter)) Refresh();
}

GrowthFundingManager::GemFundingProperty* GrowthFundingManager::GemFundingData::GetGemGrowthProperty(int32_t chapter) {
  auto it = dataDic.find(chapter);
  return it == dataDic.end() ? nullptr : &it->second;
}

void GrowthFundingManager::GemFundingData::UnlockPass() {
  passUnlocked = true;
  Refresh();
}

bool GrowthFundingManager::GemFundingData::rewardAvailable() const { return AnyClaimable(dataDic, passUnlocked); }

bool GrowthFundingManager::GemFundingData::OnClaimFreeReward(int32_t chapter) {
  if (chapter >= currentChapter()) {
    SaveLinks::Get().ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  GemFundingProperty* step = Find(dataDic, chapter, "Gem_Pass_free");
  if (step == nullptr || step->freeRewardClaimed) return false;
  const auto granted =
      Grant(GemRows().GetBeanByChapter(chapter), &GemFunding::FreeReward, chapter, "Gem_Pass_free", "Free Gem Funding Pass");
  if (!granted) return false;
  Claimed(step->freeRewardClaimed, *this, *granted);
  LogGrowthFunding(chapter, "FREE");
  return true;
}

bool GrowthFundingManager::GemFundingData::OnClaimPremiumReward(int32_t chapter) {
  // The pass comes first: a premium press before buying shows the unlock text even on a locked step.
  if (!passUnlocked) {
    SaveLinks::Get().ShowTip("GEMS_FUNDING_UNLOCK");
    return false;
  }
  if (chapter >= currentChapter()) {
    SaveLinks::Get().ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  GemFundingProperty* step = Find(dataDic, chapter, "Gem_Pass_premium");
  if (step == nullptr || step->premiumRewardClaimed) return false;
  const auto granted = Grant(GemRows().GetBeanByChapter(chapter), &GemFunding::PremiumReward, chapter, "Gem_Pass_premium",
                             "Premium Gem Funding Pass");
  if (!granted) return false;
  Claimed(step->premiumRewardClaimed, *this, *granted);
  LogGrowthFunding(chapter, "PREMIUM");
  return true;
}

// --- Shard pass: one step per tower floor ---

bool GrowthFundingManager::ShardFundingProperty::canClaim() const {
  return level < LocalSave::Instance()->mTowerData()->GetCurrentFloor();
}

int32_t GrowthFundingManager::ShardFundingData::currentLevel() const {
  return LocalSave::Instance()->mTowerData()->GetCurrentFloor();
}

void GrowthFundingManager::ShardFundingData::InitData() {
  if (AddMissingSteps(dataDic, ShardRows().GetAllBeans(), &ShardFunding::Level, &ShardFundingProperty::level)) Refresh();
}

GrowthFundingManager::ShardFundingProperty* GrowthFundingManager::ShardFundingData::GetShardGrowthProperty(int32_t level) {
  auto it = dataDic.find(level);
  return it == dataDic.end() ? nullptr : &it->second;
}

void GrowthFundingManager::ShardFundingData::UnlockPass() {
  passUnlocked = true;
  Refresh();
}

bool GrowthFundingManager::ShardFundingData::rewardAvailable() const { return AnyClaimable(dataDic, passUnlocked); }

bool GrowthFundingManager::ShardFundingData::OnClaimFreeReward(int32_t level) {
  if (level >= currentLevel()) {
    SaveLinks::Get().ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  ShardFundingProperty* step = Find(dataDic, level, "Shard_Pass_free");
  if (step == nullptr || step->freeRewardClaimed) return false;
  const auto granted =
      Grant(ShardRows().GetBeanByLevel(level), &ShardFunding::FreeReward, level, "Shard_Pass_free", "Free Shard Funding Pass");
  if (!granted) return false;
  Claimed(step->freeRewardClaimed, *this, *granted);
  LogShardFunding("FREE", std::to_string(level), "Empty");
  return true;
}

bool GrowthFundingManager::ShardFundingData::OnClaimPremiumReward(int32_t level) {
  if (!passUnlocked) {
    SaveLinks::Get().ShowTip("SHARDS_FUNDING_UNLOCK");
    return false;
  }
  if (level >= currentLevel()) {
    SaveLinks::Get().ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  ShardFundingProperty* step = Find(dataDic, level, "Shard_Pass_premium");
  if (step == nullptr || step->premiumRewardClaimed) return false;
  const ShardFunding* row = ShardRows().GetBeanByLevel(level);
  if (row != nullptr && row->isSpecialShard) {
    // Nothing is granted here: the choice window grants the chosen shard, then this marks the step.
    // Closing the window without a choice leaves the step claimable.
    // The record is found again when the choice comes: a cloud import in between replaces it.
    SaveLinks::Get().ShowShardSelect(row->SpecialShardNum, [level] {
      ShardFundingData* record = LocalSave::Instance()->mShardFunding();
      if (ShardFundingProperty* chosen = record->GetShardGrowthProperty(level)) chosen->premiumRewardClaimed = true;
      record->Refresh();
      SaveLinks& links = SaveLinks::Get();
      links.CloseWindow(kShardSelectWindow);
      links.SendNotification(kUpdateNoti);
      links.SendNotification(kUpdateUI);
    });
    LogShardFunding("PREMIUM-SPECIAL", std::to_string(level), "Empty");
    return false;
  }
  const auto granted = Grant(row, &ShardFunding::PremiumReward, level, "Shard_Pass_premium", "Premium Shard Funding Pass");
  if (!granted) return false;
  Claimed(step->premiumRewardClaimed, *this, *granted);
  LogShardFunding("PREMIUM", std::to_string(level), "Empty");
  return true;
}

void GrowthFundingManager::ShardFundingData::ExchangeSpecialShard(int32_t shardId, int32_t count) {
  const DropModel::DropData shard(PropType::eEquip, shardId, count);
  LocalSave::Instance()->AddProp(shard);
  TableLinks::Get().ShowRewardSimple({shard});
  LogShardFunding("SPECIAL", "Empty", std::to_string(shardId));
}
