// The accessors of the table models of shop, offers, quests, seasons and the battle pass, and the
// deletion of those models (ModelDelete).
#include "src/tables/LocalModelManager.h"

#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/tables/LocalModelSlot.h"

// Compiled here because deleting needs the complete types from the headers above. The first six
// models are filled in this order at the end of Init's first run.
template struct ModelDelete<::ShopModel>;
template struct ModelDelete<::PersonalOfferModel>;
template struct ModelDelete<::ShopGoldModel>;
template struct ModelDelete<::ShopItemModel>;
// Has to be filled before ShopMysticModel, which reads these display rows while it is built.
template struct ModelDelete<::ShopMysticShowModel>;
template struct ModelDelete<::ShopReadyModel>;
// Left out of the tables' thread: Init fills it on each call, after the first run, even when the
// other models were already built. It reads the display rows through LocalModelManager::Instance,
// so a manager other than the shared one must be set with SetInstanceForTest before its Init, or
// the rows would come from the shared one.
template struct ModelDelete<::ShopMysticModel>;
// The two daily shop models open the second run.
template struct ModelDelete<::ShopDailyModel>;
template struct ModelDelete<::ShopDailyRefreshModel>;
// This model and those down to RewardSelectionModel are filled in the third run.
template struct ModelDelete<::QuestModel>;
template struct ModelDelete<::QuestRewardModel>;
// Filled by InitData where most models have Init; GemFundingModel and ShardFundingModel are the
// same, so the runs can't treat all models alike.
template struct ModelDelete<::BattlePassChestModel>;
template struct ModelDelete<::EventBossRewardModel>;
template struct ModelDelete<::GemFundingModel>;
template struct ModelDelete<::ShardFundingModel>;
template struct ModelDelete<::RecurringEventModel>;
template struct ModelDelete<::RewardSelectionModel>;
// None of Init's runs fills this model or the four below. Their slots stay empty until an accessor
// is first called, and that call creates the model without filling it, so whoever needs rows in
// them has to see to it separately.
template struct ModelDelete<::BattlePassModel>;
template struct ModelDelete<::LimitTimeOfferModel>;
template struct ModelDelete<::GiftCodeModel>;
template struct ModelDelete<::LuckyWheelModel>;
template struct ModelDelete<::RecurringEventRewardModel>;

::ShopModel& LocalModelManager::ShopModel() { return Get(m_ShopModel); }
::PersonalOfferModel& LocalModelManager::PersonalOfferModel() { return Get(m_PersonalOfferModel); }
::ShopGoldModel& LocalModelManager::ShopGoldModel() { return Get(m_ShopGoldModel); }
::ShopItemModel& LocalModelManager::ShopItemModel() { return Get(m_ShopItemModel); }
::ShopMysticShowModel& LocalModelManager::ShopMysticShowModel() { return Get(m_ShopMysticShowModel); }
::ShopReadyModel& LocalModelManager::ShopReadyModel() { return Get(m_ShopReadyModel); }
::ShopMysticModel& LocalModelManager::ShopMysticModel() { return Get(m_ShopMysticModel); }
::ShopDailyModel& LocalModelManager::ShopDailyModel() { return Get(m_ShopDailyModel); }
::ShopDailyRefreshModel& LocalModelManager::ShopDailyRefreshModel() { return Get(m_ShopDailyRefreshModel); }
::QuestModel& LocalModelManager::QuestModel() { return Get(m_QuestModel); }
::QuestRewardModel& LocalModelManager::QuestRewardModel() { return Get(m_QuestRewardModel); }
::BattlePassChestModel& LocalModelManager::BattlePassChestModel() { return Get(m_BattlePassChestModel); }
::EventBossRewardModel& LocalModelManager::EventBossRewardModel() { return Get(m_EventBossRewardModel); }
::GemFundingModel& LocalModelManager::GemFundingModel() { return Get(m_GemFundingModel); }
::ShardFundingModel& LocalModelManager::ShardFundingModel() { return Get(m_ShardFundingModel); }
::RecurringEventModel& LocalModelManager::RecurringEventModel() { return Get(m_RecurringEventModel); }
::RewardSelectionModel& LocalModelManager::RewardSelectionModel() { return Get(m_RewardSelectionModel); }
::BattlePassModel& LocalModelManager::BattlePassModel() { return Get(m_BattlePassModel); }
::LimitTimeOfferModel& LocalModelManager::LimitTimeOfferModel() { return Get(m_LimitTimeOfferModel); }
::GiftCodeModel& LocalModelManager::GiftCodeModel() { return Get(m_GiftCodeModel); }
::LuckyWheelModel& LocalModelManager::LuckyWheelModel() { return Get(m_LuckyWheelModel); }
::RecurringEventRewardModel& LocalModelManager::RecurringEventRewardModel() { return Get(m_RecurringEventRewardModel); }
