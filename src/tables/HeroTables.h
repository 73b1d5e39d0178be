// The hero and progression design tables: heroes, equipment, artifacts, talents, account levels, idle
// rewards, chests, the tower, activities, daily missions, the daily login calendar, endless rewards and
// the language table. Each record lists its columns once, in file order; ConfigManager owns the loaded
// tables.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/tables/KeyedConfigTable.h"
#include "src/tables/TableStrings.h"

// ConfigActivity: "ConfigActivity" (load 19); key ID; read by ActivityModel.
#define ConfigActivityRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Type) \
  C(std::string, Notes) \
  C(int32_t, Difficult) \
  C(std::string, StageLevel) \
  C(int32_t, MaxLayer) \
  C(TextList, StyleSequence) \
  C(int32_t, LevelCondition) \
  C(IntList, TimeCondition) \
  C(int32_t, Number) \
  C(IntList, Power) \
  C(IntList, Price) \
  C(float, GoldRate) \
  C(int32_t, EquipDropID) \
  C(int32_t, EquipProb) \
  C(float, IntegralRate) \
  C(IntList, Reward) \
  C(TextList, Args) \
  C(std::string, StandardRoom) \
  C(float, Integral_Ratio) \
  C(int32_t, ExpBase) \
  C(int32_t, ExpAdd)

// TABLE_RECORD gets the struct's name and the column list as a macro, and turns each C(type, name)
// entry into a field. A new column is therefore one new entry, placed where the file has it. Each
// entry but the last ends in a backslash; a // comment inside the list would swallow the entries
// after it, because lines are joined before comments are removed.
struct ConfigActivityRecord {
  TABLE_RECORD(ConfigActivityRecord, ConfigActivityRecord_COLUMNS)
};
// The arguments belong together: the record, the type of its key column and that column's name,
// spelled exactly as in the list. A string literal as a template argument needs C++20, and the
// text becomes part of the base type. Being a class of its own rather than an alias, the table can
// be forward-declared by headers that only point to it.
class ConfigActivity : public KeyedConfigTable<ConfigActivityRecord, int32_t, "ID"> {};

// ConfigActivityLevel: "ConfigActivityLevel" (load 20); key RoomID; read by ActivityLevelModel.
#define ConfigActivityLevelRecord_COLUMNS(C) \
  C(std::string, RoomID) \
  C(std::string, Notes) \
  C(std::string, Attributes) \
  C(std::string, MapAttributes) \
  C(int64_t, StandardDefence) \
  C(std::string, RoomIDs) \
  C(std::string, RoomIDs1) \
  C(std::string, RoomIDs2) \
  C(std::string, Args)

// StandardDefence is int64_t here, the width GameConfig::MapGoodData keeps, while ConfigTower and
// ConfigDailyMission declare the column of that name as int32_t. Code that handles all three
// should carry the value in 64 bits, or a large activity value would be cut. The room lists are
// single text fields, not TextList, so splitting them is left to the reader.
struct ConfigActivityLevelRecord {
  TABLE_RECORD(ConfigActivityLevelRecord, ConfigActivityLevelRecord_COLUMNS)
};
// The key is text although the column is called RoomID, so a caller that holds a room number has
// to form the row's key string first.
class ConfigActivityLevel : public KeyedConfigTable<ConfigActivityLevelRecord, std::string, "RoomID"> {};

// ConfigHeroStat: "ConfigHeroStat" (load 24); key ID; read by HeroStatModel.
#define ConfigHeroStatRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(bool, Available) \
  C(std::string, Name) \
  C(std::string, HeroIcon) \
  C(std::string, ClassIcon) \
  C(int32_t, Rarity) \
  C(int32_t, Class) \
  C(int32_t, DefaultEquipID) \
  C(std::string, ModelID) \
  C(int32_t, BaseHp) \
  C(int32_t, BaseAttack) \
  C(float, AttackSpeed) \
  C(int32_t, WeaponID) \
  C(int32_t, UnlockPassive) \
  C(int32_t, UnlockActive) \
  C(int32_t, SkillUpgradeStep) \
  C(int32_t, EnergyRequire) \
  C(int32_t, HpUpBase) \
  C(int32_t, AttackUpBase) \
  C(int32_t, HpUpRarity) \
  C(int32_t, AttackUpRarity) \
  C(std::string, AdditionSkills_20) \
  C(std::string, AdditionSkills_40) \
  C(std::string, AdditionSkills_60) \
  C(std::string, AdditionSkills_80) \
  C(int32_t, PriceType) \
  C(int32_t, Price) \
  C(int32_t, FragmentUnlock) \
  C(int32_t, UpgradeNeed) \
  C(int32_t, AscendNeed)

// The four AdditionSkills columns are separate text fields, where ConfigEquipStat keeps its
// AdditionSkills in one TextList. Code that wants the skills of a level step has to choose the
// field by name, and a further step needs both a new column and a new case in that code.
struct ConfigHeroStatRecord {
  TABLE_RECORD(ConfigHeroStatRecord, ConfigHeroStatRecord_COLUMNS)
};
class ConfigHeroStat : public KeyedConfigTable<ConfigHeroStatRecord, int32_t, "ID"> {};

// ConfigHeroAscend: "ConfigHeroAscend" (load 25); key Rarity; read by HeroAscendModel.
#define ConfigHeroAscendRecord_COLUMNS(C) \
  C(int32_t, Rarity) \
  C(std::string, Name) \
  C(int32_t, FragmentUpNext) \
  C(int32_t, GoldUpNext) \
  C(int32_t, LevelCap) \
  C(std::string, Attributes)

// Rarity is both the key and an ordinary field, so a record that has been handed on still tells
// which rarity it describes.
struct ConfigHeroAscendRecord {
  TABLE_RECORD(ConfigHeroAscendRecord, ConfigHeroAscendRecord_COLUMNS)
};
// The only table here built on ListedConfigTable; the lookup below goes through that base's
// GetRecordByIndex. Check that call before changing the base class.
class ConfigHeroAscend : public ListedConfigTable<ConfigHeroAscendRecord, int32_t, "Rarity"> {
 public:
  // Looks the row up by column name and value. The name "Rarity" stands in the column list, in the
  // base's key argument and again here, so a rename has to change all three. The result is a
  // pointer to a const record: callers read the row and cannot alter it.
  const ConfigHeroAscendRecord* GetConfigByRarity(int32_t rarity) const { return GetRecordByIndex("Rarity", rarity); }
};

// ConfigHeroUpgrade: "ConfigHeroUpgrade" (load 26); key LevelID; read by HeroUpgradeModel.
#define ConfigHeroUpgradeRecord_COLUMNS(C) \
  C(int32_t, LevelID) \
  C(int32_t, GoldUpNext) \
  C(int32_t, SoulUpNext)

// The record has no hero or rarity column, so the costs of a level are the same for every hero.
// Both costs are int32_t; a total over many levels is better added up in int64_t, since int32_t
// ends at 2,147,483,647.
struct ConfigHeroUpgradeRecord {
  TABLE_RECORD(ConfigHeroUpgradeRecord, ConfigHeroUpgradeRecord_COLUMNS)
};
class ConfigHeroUpgrade : public KeyedConfigTable<ConfigHeroUpgradeRecord, int32_t, "LevelID"> {};

// ConfigHeroRarityBonus: "ConfigHeroRarityBonus" (load 27); key ID; read by HeroRarityBonusModel.
#define ConfigHeroRarityBonusRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Name) \
  C(std::string, Common) \
  C(std::string, Rare) \
  C(std::string, Epic) \
  C(std::string, Legendary) \
  C(std::string, Immortal) \
  C(std::string, Ultimate) \
  C(std::string, Godlike)

// Rarity runs across the columns here, from Common to Godlike, while ConfigHeroAscend has one row
// per rarity. A reader first finds the row by ID and then picks the field for the rarity, so an
// eighth rarity would need a new column and a new case in that choice.
struct ConfigHeroRarityBonusRecord {
  TABLE_RECORD(ConfigHeroRarityBonusRecord, ConfigHeroRarityBonusRecord_COLUMNS)
};
class ConfigHeroRarityBonus : public KeyedConfigTable<ConfigHeroRarityBonusRecord, int32_t, "ID"> {};

// ConfigEquipStat: "ConfigEquipStat" (load 28); key Id; read by EquipStatModel.
#define ConfigEquipStatRecord_COLUMNS(C) \
  C(bool, Install) \
  C(std::string, primaryKey) \
  C(int32_t, Id) \
  C(std::string, Name) \
  C(int32_t, PropType) \
  C(int32_t, Overlying) \
  C(int32_t, Position) \
  C(int32_t, Class) \
  C(int32_t, Type) \
  C(int32_t, EquipIcon) \
  C(int32_t, Quality) \
  C(TextList, Attributes) \
  C(IntList, AttributesUp) \
  C(IntList, Skills) \
  C(TextList, SkillsUp) \
  C(TextList, AdditionSkills) \
  C(IntList, UnlockCondition) \
  C(std::string, InitialPower) \
  C(std::string, AddPower) \
  C(std::string, Powerratio) \
  C(IntList, SuperID) \
  C(int32_t, BreakNeed) \
  C(int32_t, MaxLevel) \
  C(int32_t, UpgradeNeed) \
  C(int32_t, Score) \
  C(int32_t, SellPrice) \
  C(TextList, CritSellProb) \
  C(FloatList, SellDiamond) \
  C(IntList, CardCost) \
  C(IntList, CoinCost)

// Inside this struct the name PropType means the int32_t column and hides the enum PropType of
// GameEnums.h. Code outside compares the field with a number, for example ToId(PropType::eEquip),
// which is 3.
struct ConfigEquipStatRecord {
  TABLE_RECORD(ConfigEquipStatRecord, ConfigEquipStatRecord_COLUMNS)
};
// The key is the numeric Id; the text column primaryKey is plain data despite its name.
// EquipItemID values are keys of this table: ToId(EquipItemID::SoulStone) gives 30105.
class ConfigEquipStat : public KeyedConfigTable<ConfigEquipStatRecord, int32_t, "Id"> {};

// ConfigEquipUpgrade: "ConfigEquipUpgrade" (load 29); key LevelId; read by EquipUpgradeModel.
#define ConfigEquipUpgradeRecord_COLUMNS(C) \
  C(int32_t, LevelId) \
  C(int32_t, UpMaterials) \
  C(int32_t, UpCoins)

// As with hero levels, no column names an item, so one row prices the level for all equipment.
struct ConfigEquipUpgradeRecord {
  TABLE_RECORD(ConfigEquipUpgradeRecord, ConfigEquipUpgradeRecord_COLUMNS)
};
// Key names are case-sensitive text: this one is "LevelId", while the hero upgrade table uses
// "LevelID".
class ConfigEquipUpgrade : public KeyedConfigTable<ConfigEquipUpgradeRecord, int32_t, "LevelId"> {};

// ConfigAccountLevel: "ConfigAccountLevel" (load 31); key ID; read by AccountLevelModel.
#define ConfigAccountLevelRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Exp) \
  C(std::string, Rewards)

struct ConfigAccountLevelRecord {
  TABLE_RECORD(ConfigAccountLevelRecord, ConfigAccountLevelRecord_COLUMNS)
};
class ConfigAccountLevel : public KeyedConfigTable<ConfigAccountLevelRecord, int32_t, "ID"> {};

// ConfigTalentStat: "ConfigTalentStat" (load 48); key GroupID; read by TalentStatModel.
#define ConfigTalentStatRecord_COLUMNS(C) \
  C(int32_t, GroupID) \
  C(int32_t, Type) \
  C(int32_t, Quality) \
  C(std::string, BaseAttributes) \
  C(std::string, AddAttributes) \
  C(int32_t, LevelLimit) \
  C(std::string, InitialPower) \
  C(std::string, AddPower)

// InitialPower and AddPower are text, as in ConfigEquipStat, so they must be parsed before any
// arithmetic.
struct ConfigTalentStatRecord {
  TABLE_RECORD(ConfigTalentStatRecord, ConfigTalentStatRecord_COLUMNS)
};
class ConfigTalentStat : public KeyedConfigTable<ConfigTalentStatRecord, int32_t, "GroupID"> {};

// ConfigTalentUpgrade: "ConfigTalentUpgrade" (load 49); key Id; read by TalentUpgradeModel.
#define ConfigTalentUpgradeRecord_COLUMNS(C) \
  C(int32_t, Id) \
  C(int32_t, UpperLimit) \
  C(int32_t, LowerLimit) \
  C(int32_t, CoinCost) \
  C(int32_t, TimeCost) \
  C(int32_t, NeedLevel)

// UpperLimit comes before LowerLimit, against the usual order. All columns share one type, so
// swapping two entries would still compile while each field took the other's values.
struct ConfigTalentUpgradeRecord {
  TABLE_RECORD(ConfigTalentUpgradeRecord, ConfigTalentUpgradeRecord_COLUMNS)
};
class ConfigTalentUpgrade : public KeyedConfigTable<ConfigTalentUpgradeRecord, int32_t, "Id"> {};

// ConfigLanguage: "ConfigLanguage" (load 51); key TID; read by LanguageModel.
#define ConfigLanguageRecord_COLUMNS(C) \
  C(std::string, TID) \
  C(std::string, CN_s) \
  C(std::string, CN_t) \
  C(std::string, EN) \
  C(std::string, FR) \
  C(std::string, DE) \
  C(std::string, ID) \
  C(std::string, JP) \
  C(std::string, KR) \
  C(std::string, PT_BR) \
  C(std::string, RU) \
  C(std::string, ES_ES) \
  C(std::string, VN) \
  C(std::string, TH)

// ID is one of the language columns here, not the row's key; the key is TID. The getters pass a
// column through TrimQuotes at each call and leave the field as it was, so reading a field
// directly gives the untrimmed text. CN_s and CN_t have no getter and can only be read that way.
struct ConfigLanguageRecord {
  TABLE_RECORD(ConfigLanguageRecord, ConfigLanguageRecord_COLUMNS)

  std::string GetEN() const { return TrimQuotes(EN); }
  // Returned by value: keep the std::string itself, because a string_view or c_str() taken
  // straight from the call dangles once the statement ends.
  std::string GetFR() const { return TrimQuotes(FR); }
  std::string GetDE() const { return TrimQuotes(DE); }
  // Gives the text of the language column ID, not an identifier of the row.
  std::string GetID() const { return TrimQuotes(ID); }
  std::string GetJP() const { return TrimQuotes(JP); }
  std::string GetKR() const { return TrimQuotes(KR); }
  std::string GetPT_BR() const { return TrimQuotes(PT_BR); }
  std::string GetRU() const { return TrimQuotes(RU); }
  std::string GetES_ES() const { return TrimQuotes(ES_ES); }
  std::string GetVN() const { return TrimQuotes(VN); }
  // A further language needs its column in the list, at its place in the file, as well as a getter
  // like these.
  std::string GetTH() const { return TrimQuotes(TH); }
};
// Keyed by text, so a lookup takes the TID string, never a number.
class ConfigLanguage : public KeyedConfigTable<ConfigLanguageRecord, std::string, "TID"> {};

// ConfigAfkReward: "ConfigAfkReward" (load 65); key ID; read by AfkRewardModel.
#define ConfigAfkRewardRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, GoldDrop) \
  C(int32_t, EquipExp) \
  C(int32_t, Soul) \
  C(int32_t, Exp)

struct ConfigAfkRewardRecord {
  TABLE_RECORD(ConfigAfkRewardRecord, ConfigAfkRewardRecord_COLUMNS)
};
class ConfigAfkReward : public KeyedConfigTable<ConfigAfkRewardRecord, int32_t, "ID"> {};

// ConfigChestEpic: "ConfigChestEpic" (load 67); key ID; read by ChestEpicModel.
#define ConfigBoxSilverRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Type) \
  C(std::string, Price1) \
  C(int32_t, Price10) \
  C(int32_t, Time) \
  C(int32_t, SingleDrop) \
  C(int32_t, GiftDrop) \
  C(int32_t, GuaranteeDrop)

// The record keeps the name ConfigBoxSilverRecord although its table is ConfigChestEpic, so a
// search for the table's name alone misses it. Price1 is text while Price10 is a number; the two
// cannot be read by the same code without a conversion.
struct ConfigBoxSilverRecord {
  TABLE_RECORD(ConfigBoxSilverRecord, ConfigBoxSilverRecord_COLUMNS)
};
class ConfigChestEpic : public KeyedConfigTable<ConfigBoxSilverRecord, int32_t, "ID"> {};

// ConfigChestNormal: "ConfigChestNormal" (load 68); key ID; read by ChestNormalModel.
#define ConfigChestNormalRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Type) \
  C(std::string, Price1) \
  C(int32_t, Time) \
  C(int32_t, SingleDrop)

// Shares its first three columns with ConfigBoxSilverRecord but has no Price10, GiftDrop or
// GuaranteeDrop, which puts Time fourth instead of fifth. The two records are unrelated types, so
// code serving both chests must be a template or have two branches.
struct ConfigChestNormalRecord {
  TABLE_RECORD(ConfigChestNormalRecord, ConfigChestNormalRecord_COLUMNS)
};
class ConfigChestNormal : public KeyedConfigTable<ConfigChestNormalRecord, int32_t, "ID"> {};

// ConfigDailyLoginReward: "ConfigDailyLoginReward" (load 69); key id; read by DailyLoginRewardModel.
#define ConfigDailyLoginRewardRecord_COLUMNS(C) \
  C(int32_t, id) \
  C(int32_t, day) \
  C(std::string, reward)

// id and day are separate columns and the table is keyed by id, so a day number is no substitute
// for the key unless the data makes them equal.
struct ConfigDailyLoginRewardRecord {
  TABLE_RECORD(ConfigDailyLoginRewardRecord, ConfigDailyLoginRewardRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(reward); }
};
class ConfigDailyLoginReward : public KeyedConfigTable<ConfigDailyLoginRewardRecord, int32_t, "id"> {};

// ConfigTower: "ConfigTower" (load 76); key ID; read by TowerModel.
#define ConfigTowerRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Pic) \
  C(int32_t, GameType) \
  C(std::string, GameArgs) \
  C(int32_t, StyleSequence) \
  C(int32_t, OpenCondition) \
  C(int32_t, SkillPool) \
  C(std::string, Event) \
  C(int32_t, SkillNum) \
  C(std::string, Monster) \
  C(std::string, Reward) \
  C(float, TimeReward) \
  C(std::string, Attributes) \
  C(std::string, MapAttributes) \
  C(std::string, RoomIDs) \
  C(int32_t, StandardDefence) \
  C(int32_t, IfRevival)

// StyleSequence is one int32_t here, a TextList in ConfigActivity and a std::string in
// ConfigDailyMissionStat, so code reading it cannot be copied between the modes. IfRevival is
// likewise an int32_t, not a bool.
struct ConfigTowerRecord {
  TABLE_RECORD(ConfigTowerRecord, ConfigTowerRecord_COLUMNS)
};
class ConfigTower : public KeyedConfigTable<ConfigTowerRecord, int32_t, "ID"> {};

// ConfigTowerEvent: "ConfigTowerEvent" (load 77); key ID; read by TowerEventModel.
#define ConfigTowerEventRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Icon) \
  C(int32_t, Args)

// Args is a single number here, unlike the text of ConfigActivityLevel or the TextList of
// ConfigActivity.
struct ConfigTowerEventRecord {
  TABLE_RECORD(ConfigTowerEventRecord, ConfigTowerEventRecord_COLUMNS)
};
class ConfigTowerEvent : public KeyedConfigTable<ConfigTowerEventRecord, int32_t, "ID"> {};

// ConfigTowerSkillPool: "ConfigTowerSkillPool" (load 78); key ID; read by TowerSkillPoolModel.
#define ConfigTowerSkillPoolRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Skill)

struct ConfigTowerSkillPoolRecord {
  TABLE_RECORD(ConfigTowerSkillPoolRecord, ConfigTowerSkillPoolRecord_COLUMNS)
};
class ConfigTowerSkillPool : public KeyedConfigTable<ConfigTowerSkillPoolRecord, int32_t, "ID"> {};

// ConfigDailyType: "ConfigDailyType" (load 83); key ID; read by DailyTypeModel.
#define ConfigDailyTypeRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(bool, Show) \
  C(bool, Enable) \
  C(int32_t, GameMode) \
  C(std::string, Name) \
  C(int32_t, Order) \
  C(int32_t, Min_version) \
  C(int32_t, Max_version) \
  C(int32_t, Entry) \
  C(int32_t, OpenType) \
  C(int32_t, OpenCondition) \
  C(IntList, OpenDate) \
  C(int32_t, LastTime) \
  C(std::string, Describe) \
  C(int32_t, FirstLevel) \
  C(int32_t, Energycost) \
  C(int32_t, GameType) \
  C(int32_t, UIShowType) \
  C(std::string, Reward) \
  C(std::string, DisplayCondition) \
  C(IntList, ChargeCost) \
  C(int32_t, _ExtraArgs)

// The column GameMode hides the enum of the same name inside this struct. To compare it from
// outside, turn the enum into its number, for example ToId(GameMode::eDaily), which is 5001.
struct ConfigDailyTypeRecord {
  TABLE_RECORD(ConfigDailyTypeRecord, ConfigDailyTypeRecord_COLUMNS)
};
// DailyTypeEnum holds keys of this table. An enum class does not convert to int32_t by itself, so
// a lookup passes ToId(DailyTypeEnum::Endless), which is 302.
class ConfigDailyType : public KeyedConfigTable<ConfigDailyTypeRecord, int32_t, "ID"> {};

// ConfigDailyMissionStat: "ConfigDailyMissionStat" (load 84); key ID; read by DailyMissionStatModel.
#define ConfigDailyMissionStatRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Mission) \
  C(int32_t, DailyType) \
  C(int32_t, HPMaxRatio) \
  C(int32_t, AttackRatio) \
  C(int32_t, BodyHitRatio) \
  C(int32_t, TrapHitRatio) \
  C(int32_t, Initially) \
  C(std::string, Standard) \
  C(int32_t, ScoreDrop) \
  C(int32_t, ScoreRise) \
  C(int32_t, ScoreDropLimit) \
  C(int32_t, ScoreRiseLimit) \
  C(int32_t, ScoreNeed) \
  C(int32_t, StageLevel) \
  C(int32_t, BufferScore) \
  C(std::string, GameArgs) \
  C(std::string, StyleSequence) \
  C(float, IntegralRate) \
  C(int32_t, ExpBase) \
  C(int32_t, ExpAdd) \
  C(std::string, ScrollRate) \
  C(std::string, ScrollRateBoss) \
  C(std::string, ScrollLimit) \
  C(std::string, SoulRate) \
  C(std::string, SoulRateBoss) \
  C(std::string, SoulLimit) \
  C(std::string, FragmentRate) \
  C(std::string, FragmentRateBoss) \
  C(std::string, FragmentLimit) \
  C(std::string, EquipLimit) \
  C(std::string, ArtifactRate) \
  C(std::string, ArtifactRateBoss) \
  C(std::string, ArtifactLimit) \
  C(std::string, AdTurn) \
  C(std::string, ActivityRate) \
  C(std::string, ActivityRateBoss) \
  C(int32_t, ActivityMax)

// The scroll, soul, fragment, equipment, artifact and AdTurn texts have trimming getters. Mission,
// Standard, GameArgs, StyleSequence and the two ActivityRate columns have none, so their readers
// get the field as loaded. The getters only trim: what they return is still text to be parsed.
struct ConfigDailyMissionStatRecord {
  TABLE_RECORD(ConfigDailyMissionStatRecord, ConfigDailyMissionStatRecord_COLUMNS)

  std::string GetScrollRate() const { return TrimQuotes(ScrollRate); }
  std::string GetScrollRateBoss() const { return TrimQuotes(ScrollRateBoss); }
  std::string GetScrollLimit() const { return TrimQuotes(ScrollLimit); }
  std::string GetSoulRate() const { return TrimQuotes(SoulRate); }
  std::string GetSoulRateBoss() const { return TrimQuotes(SoulRateBoss); }
  std::string GetSoulLimit() const { return TrimQuotes(SoulLimit); }
  std::string GetFragmentRate() const { return TrimQuotes(FragmentRate); }
  std::string GetFragmentRateBoss() const { return TrimQuotes(FragmentRateBoss); }
  std::string GetFragmentLimit() const { return TrimQuotes(FragmentLimit); }
  // Equipment has a limit but no rate columns, unlike scrolls, souls, fragments and artifacts,
  // which have a rate, a boss rate and a limit.
  std::string GetEquipLimit() const { return TrimQuotes(EquipLimit); }
  std::string GetArtifactRate() const { return TrimQuotes(ArtifactRate); }
  std::string GetArtifactRateBoss() const { return TrimQuotes(ArtifactRateBoss); }
  std::string GetArtifactLimit() const { return TrimQuotes(ArtifactLimit); }
  std::string GetAdTurn() const { return TrimQuotes(AdTurn); }
};
// This table and the two after it use IndexedConfigTable instead of KeyedConfigTable; check the
// lookups their models call before exchanging one base for the other.
class ConfigDailyMissionStat : public IndexedConfigTable<ConfigDailyMissionStatRecord, int32_t, "ID"> {};

// ConfigDailyMission: "ConfigDailyMission" (load 85); key ID; read by DailyMissionModel.
#define ConfigDailyMissionRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Attributes) \
  C(std::string, MapAttributes) \
  C(int32_t, StandardDefence) \
  C(std::string, RoomIDs) \
  C(int32_t, TiledID)

struct ConfigDailyMissionRecord {
  TABLE_RECORD(ConfigDailyMissionRecord, ConfigDailyMissionRecord_COLUMNS)
};
class ConfigDailyMission : public IndexedConfigTable<ConfigDailyMissionRecord, int32_t, "ID"> {};

// ConfigEndlessReward: "ConfigEndlessReward" (load 89); key Stage; read by EndlessRewardModel.
#define ConfigEndlessRewardRecord_COLUMNS(C) \
  C(int32_t, Stage) \
  C(std::string, Reward)

// Stage is the key itself, so the reward for a stage is found without a separate ID column.
struct ConfigEndlessRewardRecord {
  TABLE_RECORD(ConfigEndlessRewardRecord, ConfigEndlessRewardRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(Reward); }
};
class ConfigEndlessReward : public IndexedConfigTable<ConfigEndlessRewardRecord, int32_t, "Stage"> {};

// ConfigArtifact: "ConfigArtifact" (load 94); key ID; read by ArtifactModel.
#define ConfigArtifactRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Name) \
  C(std::string, Icon) \
  C(int32_t, FragmentID) \
  C(std::string, Stat_1) \
  C(std::string, Stat_2) \
  C(int32_t, StatAdd) \
  C(int32_t, Tier_1) \
  C(int32_t, Tier_2) \
  C(int32_t, Tier_3) \
  C(int32_t, Tier_4) \
  C(int32_t, Tier_5) \
  C(std::string, Desc)

// The five tiers are five fields, so a tier number has to be mapped to a field in code, and a
// sixth tier needs a new column and a new case there.
struct ConfigArtifactRecord {
  TABLE_RECORD(ConfigArtifactRecord, ConfigArtifactRecord_COLUMNS)
};
// Keyed by the artifact's ID; FragmentID is an ordinary column, so finding an artifact from its
// fragment takes a search over the rows.
class ConfigArtifact : public KeyedConfigTable<ConfigArtifactRecord, int32_t, "ID"> {};

// ConfigArtifactUpgrade: "ConfigArtifactUpgrade" (load 95); key Tier; read by ArtifactUpgradeModel.
#define ConfigArtifactUpgradeRecord_COLUMNS(C) \
  C(int32_t, Tier) \
  C(int32_t, Materials) \
  C(int32_t, Golds)

// No column names an artifact, so a tier costs the same materials and gold for all of them.
struct ConfigArtifactUpgradeRecord {
  TABLE_RECORD(ConfigArtifactUpgradeRecord, ConfigArtifactUpgradeRecord_COLUMNS)
};
class ConfigArtifactUpgrade : public KeyedConfigTable<ConfigArtifactUpgradeRecord, int32_t, "Tier"> {};
