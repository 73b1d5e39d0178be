#include "src/tables/ConfigManager.h"

#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/ShopTables.h"

namespace {

// Creates the table object, stores it, then loads its file (a loose file in the data folder first).
template <typename TTable>
void Load(std::unique_ptr<TTable>& member, const char* fileName) {
  member = std::make_unique<TTable>();
  member->LoadFromAssetPath(ConfigManager::CONFIG_PATH + fileName, true);
}

}  // namespace

ConfigManager& ConfigManager::Instance() {
  static ConfigManager* instance = new ConfigManager();  // lives as long as the app
  return *instance;
}

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::LoadAllConfigLocal() {
  if (isLoadedConfigLocal) return;
  // Numbers and dates are read and written the en-US way (engine::Culture) from the start, so there is
  // no culture to switch here.
  Load(configLogic, "ConfigLogic");
  Load(configChapter1, "ConfigChapter1");
  Load(configChapter2, "ConfigChapter2");
  Load(configChapter3, "ConfigChapter3");
  Load(configChapter4, "ConfigChapter4");
  Load(configChapter5, "ConfigChapter5");
  Load(configChapter6, "ConfigChapter6");
  Load(configChapter7, "ConfigChapter7");
  Load(configChapter8, "ConfigChapter8");
  Load(configChapter9, "ConfigChapter9");
  Load(configChapter10, "ConfigChapter10");
  Load(configChapter11, "ConfigChapter11");
  Load(configChapter12, "ConfigChapter12");
  Load(configChapter13, "ConfigChapter13");
  Load(configChapter14, "ConfigChapter14");
  Load(configChapter15, "ConfigChapter15");
  Load(configChapter16, "ConfigChapter16");
  Load(configChapterStat, "ConfigChapterStat");
  Load(configActivity, "ConfigActivity");
  Load(configActivityLevel, "ConfigActivityLevel");
  Load(configAchivement, "ConfigAchievement");
  Load(configQuest, "ConfigQuest");
  Load(configQuestReward, "ConfigQuestReward");
  Load(configHeroStat, "ConfigHeroStat");
  Load(configHeroAscend, "ConfigHeroAscend");
  Load(configHeroUpgrade, "ConfigHeroUpgrade");
  Load(configHeroRarityBonus, "ConfigHeroRarityBonus");
  Load(configEquipStat, "ConfigEquipStat");
  Load(configEquipUpgrade, "ConfigEquipUpgrade");
  Load(configCharacterStat, "ConfigCharacterStat");
  Load(configAccountLevel, "ConfigAccountLevel");
  Load(configShop, "ConfigShop");
  Load(configShopGold, "ConfigShopGold");
  Load(configShopItem, "ConfigShopItem");
  Load(configShopMystic, "ConfigShopMystic");
  Load(configShopMysticShow, "ConfigShopMysticShow");
  Load(configShopReady, "ConfigShopReady");
  Load(configShopDaily, "ConfigShopDaily");
  Load(configShopDailyRefresh, "ConfigShopDailyRefresh");
  Load(configPersonalOffer, "ConfigPersonalOffer");
  Load(configRecurringEvent, "ConfigRecurringEvent");
  Load(configLuckyWheel, "ConfigLuckyWheel");
  Load(configWeaponStat, "ConfigWeaponStat");
  Load(configBattleSkill, "ConfigSkillBattle");
  Load(configSkillAlone, "ConfigSkillAlone");
  Load(configSkillSlotFirst, "ConfigSkillSlotFirst");
  Load(configSkillChapter, "ConfigSkillChapter");
  Load(configTalentStat, "ConfigTalentStat");
  Load(configTalentUpgrade, "ConfigTalentUpgrade");
  Load(configCurve, "ConfigCurve");
  Load(configLanguage, "ConfigLanguage");
  Load(configBuffAlone, "ConfigBuffAlone");
  Load(configFx, "ConfigFx");
  Load(configSound, "ConfigSound");
  Load(configMapGoods, "ConfigMapGoods");
  Load(configMapDrop, "ConfigMapDrop");
  Load(configMapWater, "ConfigMapWater");
  Load(configBeat, "ConfigBeat");
  Load(configExp, "ConfigExp");
  Load(configPreload, "ConfigPreload");
  Load(configPreloadMonster, "ConfigPreloadMonster");
  Load(configDrop, "ConfigDrop");
  Load(configDropFake, "ConfigDropFake");
  Load(configDropGold, "ConfigDropGold");
  Load(configAfkReward, "ConfigAfkReward");
  Load(configBoxChapter, "ConfigBoxChapter");
  Load(configChestEpic, "ConfigChestEpic");
  Load(configChestNormal, "ConfigChestNormal");
  Load(configDailyLoginReward, "ConfigDailyLoginReward");
  Load(configSoldier, "ConfigSoldier");
  Load(configRoom, "ConfigRoom");
  Load(configSkillAngel, "ConfigSkillAngel");
  Load(configSkillWheel, "ConfigSkillWheel");
  Load(configSkillDemonCost, "ConfigSkillDemonCost");
  Load(configSkillDemon, "ConfigSkillDemon");
  Load(configTower, "ConfigTower");
  Load(configTowerEvent, "ConfigTowerEvent");
  Load(configTowerSkillPool, "ConfigTowerSkillPool");
  Load(configBattlePass, "ConfigBattlePass");
  Load(configBattlePassChest, "ConfigBattlePassChest");
  Load(configGemFunding, "ConfigGemFunding");
  Load(configShardFunding, "ConfigShardFunding");
  Load(configDailyType, "ConfigDailyType");
  Load(configDailyMissionStat, "ConfigDailyMissionStat");
  Load(configDailyMission, "ConfigDailyMission");
  Load(configSkillDaily, "ConfigSkillDaily");
  Load(configSkillDefenseMode, "ConfigSkillDefenseMode");
  Load(configSkillMagician, "ConfigSkillMagician");
  Load(configEndlessReward, "ConfigEndlessReward");
  Load(configEventDeal, "ConfigEventDeal");
  Load(configEventExchange, "ConfigEventExchange");
  Load(configEventDailyLogin, "ConfigEventDailyLogin");
  Load(configEventBossReward, "ConfigEventBossReward");
  Load(configArtifact, "ConfigArtifact");
  Load(configArtifactUpgrade, "ConfigArtifactUpgrade");
  Load(configRewardSelection, "ConfigRewardSelection");
  isLoadedConfigLocal = true;
}
