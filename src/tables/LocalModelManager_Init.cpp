// Init: the tables loaded, then every table-built model filled in its fixed order.
#include "src/tables/LocalModelManager.h"

#include <memory>
#include <vector>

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

// Every table-built model but the texts and the mystery shop, in Init's order, in the three runs that
// lie around those two. While it is built each of them reads only its own table (no save, preferences,
// links or random draws), so the tables' thread builds them once the tables are loaded; the mystery
// shop, which reads the display rows through the manager's instance, is left to Init.
void BuildFirstRun(LocalModelManager& m) {
  m.LogicModel().Init();
  m.ChapterModel().Init();
  m.ChapterStatModel().Init();
  m.HeroAscendModel().Init();
  m.HeroUpgradeModel().Init();
  m.HeroRarityBonusModel().Init();
  m.HeroStatModel().Init();
  m.ArtifactModel().Init();
  m.ArtifactUpgradeModel().Init();
  m.EquipStatModel().Init();
  m.EquipUpgradeModel().Init();
  m.CharacterStatModel().Init();
  m.AccountLevelModel().Init();
  m.ShopModel().Init();
  m.PersonalOfferModel().Init();
  m.ShopGoldModel().Init();
  m.ShopItemModel().Init();
  m.ShopMysticShowModel().Init();
  m.ShopReadyModel().Init();
}
void BuildSecondRun(LocalModelManager& m) {
  m.ShopDailyModel().Init();
  m.ShopDailyRefreshModel().Init();
  m.WeaponStatModel().Init();
  m.SkillBattleModel().Init();
  m.SkillAloneModel().Init();
  m.SkillSlotFirstModel().Init();
  m.SkillChapterModel().Init();
  m.TalentStatModel().Init();
  m.TalentUpgradeModel().Init();
  m.CurveModel().Init();
}
void BuildThirdRun(LocalModelManager& m) {
  m.BuffAloneModel().Init();
  m.FxModel().Init();
  m.SoundModel().Init();
  m.MapGoodsModel().Init();
  m.MapDropModel().Init();
  m.MapWaterModel().Init();
  m.BeatModel().Init();
  m.ExpModel().Init();
  m.PreloadModel().Init();
  m.PreloadMonsterModel().Init();
  m.DropModel().Init();
  m.DropFakeModel().Init();
  m.DropGoldModel().Init();
  m.AfkRewardModel().Init();
  m.BoxChapterModel().Init();
  m.ChestEpicModel().Init();
  m.ChestNormalModel().Init();
  m.SoldierModel().Init();
  m.ActivityModel().Init();
  m.ActivityLevelModel().Init();
  m.RoomModel().Init();
  m.SkillAngelModel().Init();
  m.SkillDemonCostModel().Init();
  m.SkillDemonModel().Init();
  m.SkillWheelModel().Init();
  m.DailyLoginRewardModel().Init();
  m.TowerEventModel().Init();
  m.TowerModel().Init();
  m.TowerSkillPoolModel().Init();
  m.QuestModel().Init();
  m.QuestRewardModel().Init();
  m.BattlePassChestModel().InitData();
  m.DailyTypeModel().Init();
  m.DailyMissionStatModel().Init();
  m.DailyMissionModel().Init();
  m.SkillDailyModel().Init();
  m.SkillDefenseModeModel().Init();
  m.SkillMagicianModel().Init();
  m.EndlessRewardModel().Init();
  m.EventBossRewardModel().Init();
  m.GemFundingModel().InitData();
  m.ShardFundingModel().InitData();
  m.RecurringEventModel().Init();
  m.RewardSelectionModel().Init();
}

// Which manager the tables' thread filled, and from which tables: written on that thread before it ends,
// read by Init only after waiting for it.
struct BuiltModels {
  LocalModelManager* into = nullptr;
  std::vector<const void*> from;
};
BuiltModels& BuiltOnThread() {
  static BuiltModels built;
  return built;
}

// Every table but the texts (whose own thread may still be loading them when the others' thread asks).
std::vector<const void*> LoadedTables() {
  ConfigManager& config = ConfigManager::Instance();
  std::vector<const void*> tables;
#define DORVELIN_TABLE_ADDRESS(unit, Table, member, file)                                       \
  if (static_cast<const void*>(&config.member) != static_cast<const void*>(&config.configLanguage)) \
    tables.push_back(config.member.get());
  DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_ADDRESS)
#undef DORVELIN_TABLE_ADDRESS
  return tables;
}

// The manager the start's thread fills, chosen on the main thread before the thread starts.
LocalModelManager* g_fillOnThread = nullptr;

void BuildModelsOnThread() {
  LocalModelManager& manager = *g_fillOnThread;
  BuildFirstRun(manager);
  BuildSecondRun(manager);
  BuildThirdRun(manager);
  BuiltOnThread() = BuiltModels{&manager, LoadedTables()};
}

}  // namespace

void LoadTablesInBackground() {
  // Made before the thread (and so undone after it is joined at exit, if nothing waited for it).
  Built();
  BuiltOnThread();
  g_fillOnThread = &LocalModelManager::Instance();
  ConfigManager::Instance().LoadAllConfigLocalInBackground(BuildTextsOnThread, BuildModelsOnThread);
}

void LocalModelManager::Init() {
  ConfigManager::Instance().LoadAllConfigLocal();
  BuiltTexts built = std::move(Built());
  Built() = {};
  BuiltModels models = std::move(BuiltOnThread());
  BuiltOnThread() = {};
  // Taken over only when built from the tables loaded now (tables loaded again since are read again).
  const bool textsBuilt = built.model && built.from != nullptr &&
                          built.from == ConfigManager::Instance().configLanguage.get();
  const bool modelsBuilt = models.into == this && models.from == LoadedTables();
  // While it is built each model reads only its own table, except the mystery shop, which also reads
  // the mystery-shop display rows built before it, through the manager's instance.
  if (!modelsBuilt) BuildFirstRun(*this);
  ShopMysticModel().Init();
  if (!modelsBuilt) BuildSecondRun(*this);
  if (!textsBuilt || !LanguageModel().TakeOver(*built.model)) LanguageModel().Init();
  if (!modelsBuilt) BuildThirdRun(*this);
}
