#include "src/screens/main/BattlePageThin.h"

#include "engine/base/Log.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"

void BattlePageThin::Quest_CheckQuest(int32_t prop, int32_t value) {
  engine::Log::Info("quest " + std::to_string(prop) + " +" + std::to_string(value));
}

void BattlePageThin::Ads_ShowRewardedVideo(const std::string& placement) {
  engine::Log::Info("ads show " + placement);
}

void BattlePageThin::LogLevelUp(int32_t level) { engine::Log::Info("analytics level_up level=" + std::to_string(level)); }

void BattlePageThin::LogConversionPlay4Times() { engine::Log::Info("analytics play_4_times"); }

void BattlePageThin::LogConversionPlay5Times() { engine::Log::Info("analytics play_5_times"); }

void BattlePageThin::LogEventStrength(const std::string& step, int32_t source, const std::string& result,
                                      const std::string& reason, int64_t gems) {
  engine::Log::Info("analytics energy step=" + step + " source=" + std::to_string(source) + " result=" + result +
                    " reason=" + reason + " gems=" + std::to_string(gems));
}

void BattlePageThin::LogEventAd(const std::string& source, const std::string& step, const std::string& result) {
  engine::Log::Info("analytics ad ADSource=" + source + " step=" + step + " result=" + result);
}

bool BattlePageThin::Harvest_can_reward() {
  LocalSave::HarvestData* harvest = LocalSave::Instance()->mHarvest();
  return harvest != nullptr && harvest->can_reward();
}

bool BattlePageThin::LimitTimeOffer_HaveOfferAvailable() {
  LocalSave::LimitTimeOfferData* offers = LocalSave::Instance()->mLimitTimeOffer();
  return offers != nullptr && offers->HaveOfferAvailable();
}

bool BattlePageThin::LimitTimeOffer_haveNewOffer() {
  LocalSave::LimitTimeOfferData* offers = LocalSave::Instance()->mLimitTimeOffer();
  return offers != nullptr && offers->haveNewOffer;
}

bool BattlePageThin::ShopDaily_IsNew() {
  ShopDailyData* shop = LocalSave::Instance()->mShopDailyData();
  return shop != nullptr && shop->IsNew;
}

void BattlePageThin::ShopDaily_SetIsNew(bool value) {
  if (ShopDailyData* shop = LocalSave::Instance()->mShopDailyData()) shop->SetIsNew(value);
}

bool BattlePageThin::BattlePass_rewardAvailable() {
  const BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  return pass != nullptr && pass->rewardAvailable() != 0;
}

bool BattlePageThin::BattlePass_SeasonOpen() {
  const BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  return pass != nullptr && pass->isBattlePassSeasonOpen();
}

bool BattlePageThin::BattlePass_isPassUnlocked() {
  const BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  return pass != nullptr && pass->PassUnlocked();
}

int32_t BattlePageThin::GemFunding_RewardCount() {
  const GrowthFundingManager::GemFundingData* gems = LocalSave::Instance()->mGemFunding();
  return gems != nullptr && gems->rewardAvailable() ? 1 : 0;
}

int32_t BattlePageThin::ShardFunding_RewardCount() {
  const GrowthFundingManager::ShardFundingData* shards = LocalSave::Instance()->mShardFunding();
  return shards != nullptr && shards->rewardAvailable() ? 1 : 0;
}
