// The fixture tables of the save's rule tests, loaded once per test process.
#include "tests/save/SaveRulesEnv.h"

#include "src/tables/models/DailyModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/QuestModels.h"

namespace save_test {

std::string TablePath(const std::string& name) {
  return std::string(DORVELIN_FIXTURES_DIR) + "/save/tables/" + name + ".txt";
}

const ConfigPersonalOffer& PersonalOfferTable() {
  static const ConfigPersonalOffer& table = LoadTable<ConfigPersonalOffer>(TablePath("ConfigPersonalOffer"));
  return table;
}

LocalModelManager& FixtureTables() {
  static LocalModelManager* manager = [] {
    auto* m = new LocalModelManager();
    LocalModelManager::SetInstanceForTest(m);  // models that consult others find these
    m->LogicModel().Init(LoadTable<ConfigLogic>(std::string(DORVELIN_CONTENT_DIR) + "/Configs/ConfigLogic.txt"));
    std::array<const ConfigChapter*, ChapterModel::kChapterCount> chapters{};
    for (int n = 1; n <= 3; ++n) chapters[n - 1] = &LoadTable<ConfigChapter>(TablePath("ConfigChapter" + std::to_string(n)));
    m->ChapterModel().Init(chapters);
    m->ChapterStatModel().Init(LoadTable<ConfigChapterStat>(TablePath("ConfigChapterStat")));
    m->BoxChapterModel().Init(LoadTable<ConfigBoxChapter>(TablePath("ConfigBoxChapter")));
    m->TowerModel().Init(LoadTable<ConfigTower>(TablePath("ConfigTower")));
    m->ActivityModel().Init(LoadTable<ConfigActivity>(TablePath("ConfigActivity")));
    m->TalentUpgradeModel().Init(LoadTable<ConfigTalentUpgrade>(TablePath("ConfigTalentUpgrade")));
    m->TalentStatModel().Init(LoadTable<ConfigTalentStat>(TablePath("ConfigTalentStat")));
    m->AfkRewardModel().Init(LoadTable<ConfigAfkReward>(TablePath("ConfigAfkReward")));
    m->HeroStatModel().Init(LoadTable<ConfigHeroStat>(TablePath("ConfigHeroStat")));
    m->HeroUpgradeModel().Init(LoadTable<ConfigHeroUpgrade>(TablePath("ConfigHeroUpgrade")));
    m->HeroAscendModel().Init(LoadTable<ConfigHeroAscend>(TablePath("ConfigHeroAscend")));
    m->EquipStatModel().Init(LoadTable<ConfigEquipStat>(TablePath("ConfigEquipStat")));
    m->EquipUpgradeModel().Init(LoadTable<ConfigEquipUpgrade>(TablePath("ConfigEquipUpgrade")));
    m->HeroRarityBonusModel().Init(LoadTable<ConfigHeroRarityBonus>(TablePath("ConfigHeroRarityBonus")));
    m->ArtifactModel().Init(LoadTable<ConfigArtifact>(TablePath("ConfigArtifact")));
    m->ArtifactUpgradeModel().Init(LoadTable<ConfigArtifactUpgrade>(TablePath("ConfigArtifactUpgrade")));
    m->DropModel().Init(LoadTable<ConfigDrop>(TablePath("ConfigDrop")));
    m->DropFakeModel().Init(LoadTable<ConfigDropFake>(TablePath("ConfigDropFake")));
    m->ChestEpicModel().Init(LoadTable<ConfigChestEpic>(TablePath("ConfigChestEpic")));
    m->AccountLevelModel().Init(LoadTable<ConfigAccountLevel>(TablePath("ConfigAccountLevel")));
    m->ShopModel().Init(LoadTable<ConfigShop>(TablePath("ConfigShop")));
    m->ShopDailyModel().Init(LoadTable<ConfigShopDaily>(TablePath("ConfigShopDaily")));
    m->ShopDailyRefreshModel().Init(LoadTable<ConfigShopDailyRefresh>(TablePath("ConfigShopDailyRefresh")));
    m->PersonalOfferModel().Init(PersonalOfferTable());
    m->GemFundingModel().InitData(LoadTable<ConfigGemFunding>(TablePath("ConfigGemFunding")));
    m->ShardFundingModel().InitData(LoadTable<ConfigShardFunding>(TablePath("ConfigShardFunding")));
    m->QuestModel().Init(LoadTable<ConfigQuest>(TablePath("ConfigQuest")));
    m->QuestRewardModel().Init(LoadTable<ConfigQuestReward>(TablePath("ConfigQuestReward")));
    m->DailyLoginRewardModel().Init(LoadTable<ConfigDailyLoginReward>(TablePath("ConfigDailyLoginReward")));
    m->DailyTypeModel().Init(LoadTable<ConfigDailyType>(TablePath("ConfigDailyType")));
    m->EndlessRewardModel().Init(LoadTable<ConfigEndlessReward>(TablePath("ConfigEndlessReward")));
    LocalModelManager::SetInstanceForTest(nullptr);
    return m;
  }();
  return *manager;
}

std::unique_ptr<LocalSave::SaveData> SaveRulesEnv::MainFileAfterWriter() {
  DrainWriter();
  return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
}

}  // namespace save_test
