// The registry of the design tables: one loaded table object per table file (96 files through 81 table
// classes; ConfigChapter serves the sixteen chapter files). LocalModelManager.Init has it load every
// table once at launch; from then on the table models read the records through its members.
#pragma once
#include <memory>
#include <string>

class ConfigLogic;
class ConfigChapter;
class ConfigChapterStat;
class ConfigActivity;
class ConfigActivityLevel;
class ConfigAchivement;
class ConfigQuest;
class ConfigQuestReward;
class ConfigHeroStat;
class ConfigHeroAscend;
class ConfigHeroUpgrade;
class ConfigHeroRarityBonus;
class ConfigEquipStat;
class ConfigEquipUpgrade;
class ConfigCharacterStat;
class ConfigAccountLevel;
class ConfigShop;
class ConfigShopGold;
class ConfigShopItem;
class ConfigShopMystic;
class ConfigShopMysticShow;
class ConfigShopReady;
class ConfigShopDaily;
class ConfigShopDailyRefresh;
class ConfigPersonalOffer;
class ConfigRecurringEvent;
class ConfigLuckyWheel;
class ConfigWeaponStat;
class ConfigSkillBattle;
class ConfigSkillAlone;
class ConfigSkillSlotFirst;
class ConfigSkillChapter;
class ConfigTalentStat;
class ConfigTalentUpgrade;
class ConfigCurve;
class ConfigLanguage;
class ConfigBuffAlone;
class ConfigFx;
class ConfigSound;
class ConfigMapGoods;
class ConfigMapDrop;
class ConfigMapWater;
class ConfigBeat;
class ConfigExp;
class ConfigPreload;
class ConfigPreloadMonster;
class ConfigDrop;
class ConfigDropFake;
class ConfigDropGold;
class ConfigAfkReward;
class ConfigBoxChapter;
class ConfigChestEpic;
class ConfigChestNormal;
class ConfigDailyLoginReward;
class ConfigSoldier;
class ConfigRoom;
class ConfigSkillAngel;
class ConfigSkillWheel;
class ConfigSkillDemonCost;
class ConfigSkillDemon;
class ConfigTower;
class ConfigTowerEvent;
class ConfigTowerSkillPool;
class ConfigBattlePass;
class ConfigBattlePassChest;
class ConfigGemFunding;
class ConfigShardFunding;
class ConfigDailyType;
class ConfigDailyMissionStat;
class ConfigDailyMission;
class ConfigSkillDaily;
class ConfigSkillDefenseMode;
class ConfigSkillMagician;
class ConfigEndlessReward;
class ConfigEventDeal;
class ConfigEventExchange;
class ConfigEventDailyLogin;
class ConfigEventBossReward;
class ConfigArtifact;
class ConfigArtifactUpgrade;
class ConfigRewardSelection;

class ConfigManager {
 public:
  // Resource paths of the tables are this prefix followed by the file name.
  static inline const std::string CONFIG_PATH = "Configs/";

  // The app's one registry. A local stand-in for the scene-component singleton the app core provides.
  static ConfigManager& Instance();

  ConfigManager();
  ~ConfigManager();
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  // Loads every table, in the fixed order below, once: a later call returns at once.
  void LoadAllConfigLocal();

  static bool IsLoadedConfigLocal() { return isLoadedConfigLocal; }
  static void SetIsLoadedConfigLocal(bool loaded) { isLoadedConfigLocal = loaded; }

  // One member per table file, in load order; empty until LoadAllConfigLocal has created it.
  std::unique_ptr<ConfigLogic> configLogic;
  std::unique_ptr<ConfigChapter> configChapter1;
  std::unique_ptr<ConfigChapter> configChapter2;
  std::unique_ptr<ConfigChapter> configChapter3;
  std::unique_ptr<ConfigChapter> configChapter4;
  std::unique_ptr<ConfigChapter> configChapter5;
  std::unique_ptr<ConfigChapter> configChapter6;
  std::unique_ptr<ConfigChapter> configChapter7;
  std::unique_ptr<ConfigChapter> configChapter8;
  std::unique_ptr<ConfigChapter> configChapter9;
  std::unique_ptr<ConfigChapter> configChapter10;
  std::unique_ptr<ConfigChapter> configChapter11;
  std::unique_ptr<ConfigChapter> configChapter12;
  std::unique_ptr<ConfigChapter> configChapter13;
  std::unique_ptr<ConfigChapter> configChapter14;
  std::unique_ptr<ConfigChapter> configChapter15;
  std::unique_ptr<ConfigChapter> configChapter16;
  std::unique_ptr<ConfigChapterStat> configChapterStat;
  std::unique_ptr<ConfigActivity> configActivity;
  std::unique_ptr<ConfigActivityLevel> configActivityLevel;
  std::unique_ptr<ConfigAchivement> configAchivement;
  std::unique_ptr<ConfigQuest> configQuest;
  std::unique_ptr<ConfigQuestReward> configQuestReward;
  std::unique_ptr<ConfigHeroStat> configHeroStat;
  std::unique_ptr<ConfigHeroAscend> configHeroAscend;
  std::unique_ptr<ConfigHeroUpgrade> configHeroUpgrade;
  std::unique_ptr<ConfigHeroRarityBonus> configHeroRarityBonus;
  std::unique_ptr<ConfigEquipStat> configEquipStat;
  std::unique_ptr<ConfigEquipUpgrade> configEquipUpgrade;
  std::unique_ptr<ConfigCharacterStat> configCharacterStat;
  std::unique_ptr<ConfigAccountLevel> configAccountLevel;
  std::unique_ptr<ConfigShop> configShop;
  std::unique_ptr<ConfigShopGold> configShopGold;
  std::unique_ptr<ConfigShopItem> configShopItem;
  std::unique_ptr<ConfigShopMystic> configShopMystic;
  std::unique_ptr<ConfigShopMysticShow> configShopMysticShow;
  std::unique_ptr<ConfigShopReady> configShopReady;
  std::unique_ptr<ConfigShopDaily> configShopDaily;
  std::unique_ptr<ConfigShopDailyRefresh> configShopDailyRefresh;
  std::unique_ptr<ConfigPersonalOffer> configPersonalOffer;
  std::unique_ptr<ConfigRecurringEvent> configRecurringEvent;
  std::unique_ptr<ConfigLuckyWheel> configLuckyWheel;
  std::unique_ptr<ConfigWeaponStat> configWeaponStat;
  std::unique_ptr<ConfigSkillBattle> configBattleSkill;
  std::unique_ptr<ConfigSkillAlone> configSkillAlone;
  std::unique_ptr<ConfigSkillSlotFirst> configSkillSlotFirst;
  std::unique_ptr<ConfigSkillChapter> configSkillChapter;
  std::unique_ptr<ConfigTalentStat> configTalentStat;
  std::unique_ptr<ConfigTalentUpgrade> configTalentUpgrade;
  std::unique_ptr<ConfigCurve> configCurve;
  std::unique_ptr<ConfigLanguage> configLanguage;
  std::unique_ptr<ConfigBuffAlone> configBuffAlone;
  std::unique_ptr<ConfigFx> configFx;
  std::unique_ptr<ConfigSound> configSound;
  std::unique_ptr<ConfigMapGoods> configMapGoods;
  std::unique_ptr<ConfigMapDrop> configMapDrop;
  std::unique_ptr<ConfigMapWater> configMapWater;
  std::unique_ptr<ConfigBeat> configBeat;
  std::unique_ptr<ConfigExp> configExp;
  std::unique_ptr<ConfigPreload> configPreload;
  std::unique_ptr<ConfigPreloadMonster> configPreloadMonster;
  std::unique_ptr<ConfigDrop> configDrop;
  std::unique_ptr<ConfigDropFake> configDropFake;
  std::unique_ptr<ConfigDropGold> configDropGold;
  std::unique_ptr<ConfigAfkReward> configAfkReward;
  std::unique_ptr<ConfigBoxChapter> configBoxChapter;
  std::unique_ptr<ConfigChestEpic> configChestEpic;
  std::unique_ptr<ConfigChestNormal> configChestNormal;
  std::unique_ptr<ConfigDailyLoginReward> configDailyLoginReward;
  std::unique_ptr<ConfigSoldier> configSoldier;
  std::unique_ptr<ConfigRoom> configRoom;
  std::unique_ptr<ConfigSkillAngel> configSkillAngel;
  std::unique_ptr<ConfigSkillWheel> configSkillWheel;
  std::unique_ptr<ConfigSkillDemonCost> configSkillDemonCost;
  std::unique_ptr<ConfigSkillDemon> configSkillDemon;
  std::unique_ptr<ConfigTower> configTower;
  std::unique_ptr<ConfigTowerEvent> configTowerEvent;
  std::unique_ptr<ConfigTowerSkillPool> configTowerSkillPool;
  std::unique_ptr<ConfigBattlePass> configBattlePass;
  std::unique_ptr<ConfigBattlePassChest> configBattlePassChest;
  std::unique_ptr<ConfigGemFunding> configGemFunding;
  std::unique_ptr<ConfigShardFunding> configShardFunding;
  std::unique_ptr<ConfigDailyType> configDailyType;
  std::unique_ptr<ConfigDailyMissionStat> configDailyMissionStat;
  std::unique_ptr<ConfigDailyMission> configDailyMission;
  std::unique_ptr<ConfigSkillDaily> configSkillDaily;
  std::unique_ptr<ConfigSkillDefenseMode> configSkillDefenseMode;
  std::unique_ptr<ConfigSkillMagician> configSkillMagician;
  std::unique_ptr<ConfigEndlessReward> configEndlessReward;
  std::unique_ptr<ConfigEventDeal> configEventDeal;
  std::unique_ptr<ConfigEventExchange> configEventExchange;
  std::unique_ptr<ConfigEventDailyLogin> configEventDailyLogin;
  std::unique_ptr<ConfigEventBossReward> configEventBossReward;
  std::unique_ptr<ConfigArtifact> configArtifact;
  std::unique_ptr<ConfigArtifactUpgrade> configArtifactUpgrade;
  std::unique_ptr<ConfigRewardSelection> configRewardSelection;

 private:
  static inline bool isLoadedConfigLocal = false;
};
