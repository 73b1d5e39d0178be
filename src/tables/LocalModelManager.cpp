#include "src/tables/LocalModelManager.h"

#include "src/tables/ConfigManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ExpModel.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/models/TowerModels.h"

namespace {

template <typename TModel>
TModel& Get(std::unique_ptr<TModel>& slot) {
  if (!slot) slot = std::make_unique<TModel>();
  return *slot;
}

}  // namespace

namespace {
LocalModelManager* testInstance = nullptr;
}  // namespace

LocalModelManager& LocalModelManager::Instance() {
  if (testInstance != nullptr) return *testInstance;
  static LocalModelManager* instance = new LocalModelManager();  // lives until the process ends
  return *instance;
}

void LocalModelManager::SetInstanceForTest(LocalModelManager* manager) { testInstance = manager; }

LocalModelManager::LocalModelManager() = default;
LocalModelManager::~LocalModelManager() = default;

::LogicModel& LocalModelManager::LogicModel() { return Get(m_LogicModel); }
::ChapterModel& LocalModelManager::ChapterModel() { return Get(m_ChapterModel); }
::ChapterStatModel& LocalModelManager::ChapterStatModel() { return Get(m_ChapterStatModel); }
::HeroAscendModel& LocalModelManager::HeroAscendModel() { return Get(m_HeroAscendModel); }
::HeroUpgradeModel& LocalModelManager::HeroUpgradeModel() { return Get(m_HeroUpgradeModel); }
::HeroRarityBonusModel& LocalModelManager::HeroRarityBonusModel() { return Get(m_HeroRarityBonusModel); }
::HeroStatModel& LocalModelManager::HeroStatModel() { return Get(m_HeroStatModel); }
::ArtifactModel& LocalModelManager::ArtifactModel() { return Get(m_ArtifactModel); }
::ArtifactUpgradeModel& LocalModelManager::ArtifactUpgradeModel() { return Get(m_ArtifactUpgradeModel); }
::EquipStatModel& LocalModelManager::EquipStatModel() { return Get(m_EquipStatModel); }
::EquipUpgradeModel& LocalModelManager::EquipUpgradeModel() { return Get(m_EquipUpgradeModel); }
::CharacterStatModel& LocalModelManager::CharacterStatModel() { return Get(m_CharacterStatModel); }
::AccountLevelModel& LocalModelManager::AccountLevelModel() { return Get(m_AccountLevelModel); }
::ShopModel& LocalModelManager::ShopModel() { return Get(m_ShopModel); }
::PersonalOfferModel& LocalModelManager::PersonalOfferModel() { return Get(m_PersonalOfferModel); }
::ShopGoldModel& LocalModelManager::ShopGoldModel() { return Get(m_ShopGoldModel); }
::ShopItemModel& LocalModelManager::ShopItemModel() { return Get(m_ShopItemModel); }
::ShopMysticShowModel& LocalModelManager::ShopMysticShowModel() { return Get(m_ShopMysticShowModel); }
::ShopReadyModel& LocalModelManager::ShopReadyModel() { return Get(m_ShopReadyModel); }
::ShopMysticModel& LocalModelManager::ShopMysticModel() { return Get(m_ShopMysticModel); }
::ShopDailyModel& LocalModelManager::ShopDailyModel() { return Get(m_ShopDailyModel); }
::ShopDailyRefreshModel& LocalModelManager::ShopDailyRefreshModel() { return Get(m_ShopDailyRefreshModel); }
::WeaponStatModel& LocalModelManager::WeaponStatModel() { return Get(m_WeaponStatModel); }
::SkillBattleModel& LocalModelManager::SkillBattleModel() { return Get(m_SkillBattleModel); }
::SkillAloneModel& LocalModelManager::SkillAloneModel() { return Get(m_SkillAloneModel); }
::SkillSlotFirstModel& LocalModelManager::SkillSlotFirstModel() { return Get(m_SkillSlotFirstModel); }
::SkillChapterModel& LocalModelManager::SkillChapterModel() { return Get(m_SkillChapterModel); }
::TalentStatModel& LocalModelManager::TalentStatModel() { return Get(m_TalentStatModel); }
::TalentUpgradeModel& LocalModelManager::TalentUpgradeModel() { return Get(m_TalentUpgradeModel); }
::CurveModel& LocalModelManager::CurveModel() { return Get(m_CurveModel); }
::LanguageModel& LocalModelManager::LanguageModel() { return Get(m_LanguageModel); }
::BuffAloneModel& LocalModelManager::BuffAloneModel() { return Get(m_BuffAloneModel); }
::FxModel& LocalModelManager::FxModel() { return Get(m_FxModel); }
::SoundModel& LocalModelManager::SoundModel() { return Get(m_SoundModel); }
::MapGoodsModel& LocalModelManager::MapGoodsModel() { return Get(m_MapGoodsModel); }
::MapDropModel& LocalModelManager::MapDropModel() { return Get(m_MapDropModel); }
::MapWaterModel& LocalModelManager::MapWaterModel() { return Get(m_MapWaterModel); }
::BeatModel& LocalModelManager::BeatModel() { return Get(m_BeatModel); }
::ExpModel& LocalModelManager::ExpModel() { return Get(m_ExpModel); }
::PreloadModel& LocalModelManager::PreloadModel() { return Get(m_PreloadModel); }
::PreloadMonsterModel& LocalModelManager::PreloadMonsterModel() { return Get(m_PreloadMonsterModel); }
::DropModel& LocalModelManager::DropModel() { return Get(m_DropModel); }
::DropFakeModel& LocalModelManager::DropFakeModel() { return Get(m_DropFakeModel); }
::DropGoldModel& LocalModelManager::DropGoldModel() { return Get(m_DropGoldModel); }
::AfkRewardModel& LocalModelManager::AfkRewardModel() { return Get(m_AfkRewardModel); }
::BoxChapterModel& LocalModelManager::BoxChapterModel() { return Get(m_BoxChapterModel); }
::ChestEpicModel& LocalModelManager::ChestEpicModel() { return Get(m_ChestEpicModel); }
::ChestNormalModel& LocalModelManager::ChestNormalModel() { return Get(m_ChestNormalModel); }
::SoldierModel& LocalModelManager::SoldierModel() { return Get(m_SoldierModel); }
::ActivityModel& LocalModelManager::ActivityModel() { return Get(m_ActivityModel); }
::ActivityLevelModel& LocalModelManager::ActivityLevelModel() { return Get(m_ActivityLevelModel); }
::RoomModel& LocalModelManager::RoomModel() { return Get(m_RoomModel); }
::SkillAngelModel& LocalModelManager::SkillAngelModel() { return Get(m_SkillAngelModel); }
::SkillDemonCostModel& LocalModelManager::SkillDemonCostModel() { return Get(m_SkillDemonCostModel); }
::SkillDemonModel& LocalModelManager::SkillDemonModel() { return Get(m_SkillDemonModel); }
::SkillWheelModel& LocalModelManager::SkillWheelModel() { return Get(m_SkillWheelModel); }
::DailyLoginRewardModel& LocalModelManager::DailyLoginRewardModel() { return Get(m_DailyLoginRewardModel); }
::TowerEventModel& LocalModelManager::TowerEventModel() { return Get(m_TowerEventModel); }
::TowerModel& LocalModelManager::TowerModel() { return Get(m_TowerModel); }
::TowerSkillPoolModel& LocalModelManager::TowerSkillPoolModel() { return Get(m_TowerSkillPoolModel); }
::QuestModel& LocalModelManager::QuestModel() { return Get(m_QuestModel); }
::QuestRewardModel& LocalModelManager::QuestRewardModel() { return Get(m_QuestRewardModel); }
::BattlePassChestModel& LocalModelManager::BattlePassChestModel() { return Get(m_BattlePassChestModel); }
::DailyTypeModel& LocalModelManager::DailyTypeModel() { return Get(m_DailyTypeModel); }
::DailyMissionStatModel& LocalModelManager::DailyMissionStatModel() { return Get(m_DailyMissionStatModel); }
::DailyMissionModel& LocalModelManager::DailyMissionModel() { return Get(m_DailyMissionModel); }
::SkillDailyModel& LocalModelManager::SkillDailyModel() { return Get(m_SkillDailyModel); }
::SkillDefenseModeModel& LocalModelManager::SkillDefenseModeModel() { return Get(m_SkillDefenseModeModel); }
::SkillMagicianModel& LocalModelManager::SkillMagicianModel() { return Get(m_SkillMagicianModel); }
::EndlessRewardModel& LocalModelManager::EndlessRewardModel() { return Get(m_EndlessRewardModel); }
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
::TestHeroSkillModel& LocalModelManager::TestHeroSkillModel() { return Get(m_TestHeroSkillModel); }

void LocalModelManager::Init() {
  ConfigManager::Instance().LoadAllConfigLocal();
  // While it is built each model reads only its own table, except the mystery shop, which also reads
  // the mystery-shop display rows built before it and opens the save.
  LogicModel().Init();
  ChapterModel().Init();
  ChapterStatModel().Init();
  HeroAscendModel().Init();
  HeroUpgradeModel().Init();
  HeroRarityBonusModel().Init();
  HeroStatModel().Init();
  ArtifactModel().Init();
  ArtifactUpgradeModel().Init();
  EquipStatModel().Init();
  EquipUpgradeModel().Init();
  CharacterStatModel().Init();
  AccountLevelModel().Init();
  ShopModel().Init();
  PersonalOfferModel().Init();
  ShopGoldModel().Init();
  ShopItemModel().Init();
  ShopMysticShowModel().Init();
  ShopReadyModel().Init();
  ShopMysticModel().Init();
  ShopDailyModel().Init();
  ShopDailyRefreshModel().Init();
  WeaponStatModel().Init();
  SkillBattleModel().Init();
  SkillAloneModel().Init();
  SkillSlotFirstModel().Init();
  SkillChapterModel().Init();
  TalentStatModel().Init();
  TalentUpgradeModel().Init();
  CurveModel().Init();
  LanguageModel().Init();
  BuffAloneModel().Init();
  FxModel().Init();
  SoundModel().Init();
  MapGoodsModel().Init();
  MapDropModel().Init();
  MapWaterModel().Init();
  BeatModel().Init();
  ExpModel().Init();
  PreloadModel().Init();
  PreloadMonsterModel().Init();
  DropModel().Init();
  DropFakeModel().Init();
  DropGoldModel().Init();
  AfkRewardModel().Init();
  BoxChapterModel().Init();
  ChestEpicModel().Init();
  ChestNormalModel().Init();
  SoldierModel().Init();
  ActivityModel().Init();
  ActivityLevelModel().Init();
  RoomModel().Init();
  SkillAngelModel().Init();
  SkillDemonCostModel().Init();
  SkillDemonModel().Init();
  SkillWheelModel().Init();
  DailyLoginRewardModel().Init();
  TowerEventModel().Init();
  TowerModel().Init();
  TowerSkillPoolModel().Init();
  QuestModel().Init();
  QuestRewardModel().Init();
  BattlePassChestModel().InitData();
  DailyTypeModel().Init();
  DailyMissionStatModel().Init();
  DailyMissionModel().Init();
  SkillDailyModel().Init();
  SkillDefenseModeModel().Init();
  SkillMagicianModel().Init();
  EndlessRewardModel().Init();
  EventBossRewardModel().Init();
  GemFundingModel().InitData();
  ShardFundingModel().InitData();
  RecurringEventModel().Init();
  RewardSelectionModel().Init();
}
