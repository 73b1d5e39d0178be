// Init: the tables loaded, then every table-built model filled in its fixed order.
#include "src/tables/LocalModelManager.h"

#include <memory>

#include "src/tables/ConfigManager.h"
#include "src/tables/TablesInBackground.h"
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

// The text model the text table's thread built, with the table it was built from: written on that thread
// before it ends, read by Init only after waiting for it.
struct BuiltTexts {
  std::unique_ptr<::LanguageModel> model;
  const ConfigLanguage* from = nullptr;
};
BuiltTexts& Built() {
  static BuiltTexts built;
  return built;
}

void BuildTextsOnThread() {
  BuiltTexts& built = Built();
  built.from = ConfigManager::Instance().configLanguage.get();
  built.model = std::make_unique<::LanguageModel>();
  built.model->Init();
}

}  // namespace

void LoadTablesInBackground() {
  // Made before the thread (and so undone after it is joined at exit, if nothing waited for it).
  Built();
  ConfigManager::Instance().LoadAllConfigLocalInBackground(BuildTextsOnThread);
}

void LocalModelManager::Init() {
  ConfigManager::Instance().LoadAllConfigLocal();
  BuiltTexts built = std::move(Built());
  Built() = {};
  // Taken over only when built from the table loaded now (tables loaded again since are read again).
  const bool textsBuilt = built.model && built.from != nullptr &&
                          built.from == ConfigManager::Instance().configLanguage.get();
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
  if (!textsBuilt || !LanguageModel().TakeOver(*built.model)) LanguageModel().Init();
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
