// The battle-side design tables: chapters and stages, rooms and map goods, entities and weapons,
// presentation (curves, beats, buffs, effects, sounds, preloading), experience, the skill pools of
// battles and encounters, chapter boxes, drops and the Logic table of design constants. Each record
// lists its columns once, in file order; ConfigManager owns the loaded tables.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/tables/KeyedConfigTable.h"
#include "src/tables/TableStrings.h"

// ConfigLogic: "ConfigLogic" (load 1); key ID; read by LogicModel.
#define ConfigLogicRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Notes) \
  C(float, Value)

// The column list is a macro that takes another macro, so a column is added or removed in that one
// list. Value is a float in every row: whole numbers are all exact only up to 16,777,216, and a
// reader that needs an integer must convert.
struct ConfigLogicRecord {
  TABLE_RECORD(ConfigLogicRecord, ConfigLogicRecord_COLUMNS)
};
// The last argument names the key column and is part of the type, which needs C++20. It and the
// key type before it must change together with the column they describe.
class ConfigLogic : public KeyedConfigTable<ConfigLogicRecord, int32_t, "ID"> {};

// ConfigChapter: "ConfigChapter1" to "ConfigChapter16" (loads 2 to 17); key ID; read by ChapterModel.
#define ConfigChapterRecord_COLUMNS(C) \
  C(std::string, ID) \
  C(std::string, Attributes) \
  C(std::string, MapAttributes) \
  C(int64_t, StandardDefence) \
  C(std::string, RoomIDs) \
  C(std::string, RoomIDs1) \
  C(std::string, Notes)

// StandardDefence is the one 64-bit column in these tables; storing it in an int32_t would lose
// values above 2,147,483,647. RoomIDs and RoomIDs1 are single texts, not lists.
struct ConfigChapterRecord {
  TABLE_RECORD(ConfigChapterRecord, ConfigChapterRecord_COLUMNS)
};
// The key is text, so "1" and "01" are different keys and a number must be turned into text before
// a lookup.
class ConfigChapter : public KeyedConfigTable<ConfigChapterRecord, std::string, "ID"> {};

// ConfigChapterStat: "ConfigChapterStat" (load 18); key ID; read by ChapterStatModel.
#define ConfigChapterStatRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Notes) \
  C(int32_t, TiledID) \
  C(int32_t, GameType) \
  C(std::string, GameArgs) \
  C(std::string, StyleSequence) \
  C(std::string, StageLevel) \
  C(std::string, SpawnID) \
  C(std::string, OpenCondition) \
  C(int32_t, ArgsOpen) \
  C(float, GoldRate) \
  C(int32_t, EquipDropID) \
  C(int32_t, EquipProb) \
  C(float, IntegralRate) \
  C(int32_t, ExpBase) \
  C(int32_t, ExpAdd) \
  C(std::string, GoldTurn) \
  C(std::string, DropAddCond) \
  C(int32_t, DropAddProb) \
  C(int32_t, AdProb) \
  C(std::string, AdTurn) \
  C(std::string, ScrollRate) \
  C(std::string, ScrollRateBoss) \
  C(std::string, SoulRate) \
  C(std::string, SoulRateBoss) \
  C(std::string, FragmentRate) \
  C(std::string, FragmentRateBoss) \
  C(std::string, FragmentLimit) \
  C(std::string, EquipLimit) \
  C(std::string, ArtifactRate) \
  C(std::string, ArtifactRateBoss) \
  C(std::string, ArtifactLimit)

// Each getter returns a trimmed copy and leaves the member as loaded. Notes, StyleSequence,
// StageLevel, OpenCondition and DropAddCond have no getter, so their readers take the text just as
// it was stored.
struct ConfigChapterStatRecord {
  TABLE_RECORD(ConfigChapterStatRecord, ConfigChapterStatRecord_COLUMNS)

  std::string GetGameArgs() const { return TrimQuotes(GameArgs); }
  // Text in spite of its name, so it cannot be used as an integer key without parsing.
  std::string GetSpawnID() const { return TrimQuotes(SpawnID); }
  std::string GetGoldTurn() const { return TrimQuotes(GoldTurn); }
  std::string GetAdTurn() const { return TrimQuotes(AdTurn); }
  // The scroll, soul, fragment and artifact rates are texts, unlike the floats GoldRate and
  // IntegralRate, so they need parsing before any arithmetic.
  std::string GetScrollRate() const { return TrimQuotes(ScrollRate); }
  // Reads the boss column alone. An empty one does not fall back to ScrollRate, and the other boss
  // getters behave the same way.
  std::string GetScrollRateBoss() const { return TrimQuotes(ScrollRateBoss); }
  std::string GetSoulRate() const { return TrimQuotes(SoulRate); }
  std::string GetSoulRateBoss() const { return TrimQuotes(SoulRateBoss); }
  std::string GetFragmentRate() const { return TrimQuotes(FragmentRate); }
  std::string GetFragmentRateBoss() const { return TrimQuotes(FragmentRateBoss); }
  std::string GetFragmentLimit() const { return TrimQuotes(FragmentLimit); }
  // The only text among the equipment columns; EquipDropID and EquipProb are integers and are read
  // directly.
  std::string GetEquipLimit() const { return TrimQuotes(EquipLimit); }
  std::string GetArtifactRate() const { return TrimQuotes(ArtifactRate); }
  std::string GetArtifactRateBoss() const { return TrimQuotes(ArtifactRateBoss); }
  std::string GetArtifactLimit() const { return TrimQuotes(ArtifactLimit); }
};
// Keyed by number where ConfigChapter is keyed by text, so one value cannot be passed to both
// lookups without conversion.
class ConfigChapterStat : public KeyedConfigTable<ConfigChapterStatRecord, int32_t, "ID"> {};

// ConfigCharacterStat: "ConfigCharacterStat" (load 30); key CharID; read by CharacterStatModel.
#define ConfigCharacterStatRecord_COLUMNS(C) \
  C(int32_t, CharID) \
  C(int32_t, TypeID) \
  C(std::string, ModelID) \
  C(float, BodyScale) \
  C(std::string, TextureID) \
  C(int32_t, WeaponID) \
  C(int32_t, Attackrangetype) \
  C(int32_t, Speed) \
  C(int32_t, HP) \
  C(int32_t, RotateSpeed) \
  C(int32_t, BodyAttack) \
  C(int32_t, Divide) \
  C(IntList, Skills) \
  C(float, BackRatio) \
  C(FloatList, ActionSpeed) \
  C(int32_t, HittedEffectID) \
  C(int32_t, DeadSoundID) \
  C(int32_t, Cache)

// Skills and ActionSpeed are lists, so check their length before indexing. Speed and RotateSpeed
// are integers here but floats in ConfigWeaponStatRecord, which matters to code shared by the two.
struct ConfigCharacterStatRecord {
  TABLE_RECORD(ConfigCharacterStatRecord, ConfigCharacterStatRecord_COLUMNS)
};
// ConfigSoldier also has a key named CharID, but the two are separate tables and a row in one does
// not promise a row in the other.
class ConfigCharacterStat : public KeyedConfigTable<ConfigCharacterStatRecord, int32_t, "CharID"> {};

// ConfigWeaponStat: "ConfigWeaponStat" (load 43); key WeaponID; read by WeaponStatModel.
#define ConfigWeaponStatRecord_COLUMNS(C) \
  C(int32_t, WeaponID) \
  C(int32_t, SpecialAttribute) \
  C(std::string, ModelID) \
  C(float, ModelScale) \
  C(TextList, Attributes) \
  C(int32_t, DebuffID) \
  C(int32_t, LookCamera) \
  C(int32_t, Attack) \
  C(float, Distance) \
  C(float, Speed) \
  C(float, AttackSpeed) \
  C(float, RandomAngle) \
  C(int32_t, WeaponNode) \
  C(int32_t, CreateNode) \
  C(float, RotateSpeed) \
  C(std::string, AttackPrevString) \
  C(std::string, AttackEndString) \
  C(int32_t, Ballistic) \
  C(float, BackRatio) \
  C(std::string, CreatePath) \
  C(int32_t, CreateSoundID) \
  C(int32_t, DeadSoundID) \
  C(int32_t, HitWallSoundID) \
  C(int32_t, HittedEffectID) \
  C(int32_t, AliveTime) \
  C(int32_t, DeadDelay) \
  C(int32_t, DeadEffectID) \
  C(int32_t, DeadNode) \
  C(TextList, Args)

// Attributes and Args are TextLists here but single strings in the skill records, so a parser
// written for one form does not fit the other. AliveTime and DeadDelay are integers and cannot
// hold fractions of their unit.
struct ConfigWeaponStatRecord {
  TABLE_RECORD(ConfigWeaponStatRecord, ConfigWeaponStatRecord_COLUMNS)
};
// The WeaponID column of ConfigCharacterStatRecord has the same type as this key, so it needs no
// conversion for a lookup.
class ConfigWeaponStat : public KeyedConfigTable<ConfigWeaponStatRecord, int32_t, "WeaponID"> {};

// ConfigSkillBattle: "ConfigSkillBattle" (load 44); key SkillID; read by SkillBattleModel.
#define ConfigSkillBattleRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(bool, Show) \
  C(int32_t, SkillIcon) \
  C(std::string, Attributes) \
  C(std::string, Effects) \
  C(std::string, Buffs) \
  C(std::string, Debuffs) \
  C(int32_t, LearnEffectID) \
  C(std::string, Args) \
  C(std::string, AttsLang)

// Args is the one text here with a trimming getter; Attributes, Effects, Buffs, Debuffs and
// AttsLang are read as stored.
struct ConfigSkillBattleRecord {
  TABLE_RECORD(ConfigSkillBattleRecord, ConfigSkillBattleRecord_COLUMNS)

  std::string GetArgs() const { return TrimQuotes(Args); }
};
// Several tables here are keyed by a SkillID, all as plain int32_t, so the compiler does not
// notice a lookup in the wrong one.
class ConfigSkillBattle : public KeyedConfigTable<ConfigSkillBattleRecord, int32_t, "SkillID"> {};

// ConfigSkillAlone: "ConfigSkillAlone" (load 45); key SkillID; read by SkillAloneModel.
#define ConfigSkillAloneRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(std::string, Notes) \
  C(std::string, Attributes) \
  C(std::string, DeBuffs) \
  C(int32_t, CreateEffectID) \
  C(std::string, Args) \
  C(std::string, ArgsNote)

// Args has no getter here, so moving a reader over from ConfigSkillBattleRecord loses the
// trimming. The spelling differs as well: DeBuffs here, Debuffs there.
struct ConfigSkillAloneRecord {
  TABLE_RECORD(ConfigSkillAloneRecord, ConfigSkillAloneRecord_COLUMNS)
};
class ConfigSkillAlone : public KeyedConfigTable<ConfigSkillAloneRecord, int32_t, "SkillID"> {};

// ConfigSkillSlotFirst: "ConfigSkillSlotFirst" (load 46); key SkillID; read by SkillSlotFirstModel.
#define ConfigSkillSlotFirstRecord_COLUMNS(C) \
  C(int32_t, SkillID)

// With a single column, a row says nothing beyond its key: the content of this table is which
// SkillIDs it lists.
struct ConfigSkillSlotFirstRecord {
  TABLE_RECORD(ConfigSkillSlotFirstRecord, ConfigSkillSlotFirstRecord_COLUMNS)
};
class ConfigSkillSlotFirst : public KeyedConfigTable<ConfigSkillSlotFirstRecord, int32_t, "SkillID"> {};

// ConfigSkillChapter: "ConfigSkillChapter" (load 47); key SkillID; read by SkillChapterModel.
#define ConfigSkillChapterRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(int32_t, Weight) \
  C(int32_t, UnlockStage)

// Holds UnlockStage on top of the SkillID and Weight found in the daily, defence-mode and magician
// records, so code written for those leaves it unread.
struct ConfigSkillChapterRecord {
  TABLE_RECORD(ConfigSkillChapterRecord, ConfigSkillChapterRecord_COLUMNS)
};
class ConfigSkillChapter : public KeyedConfigTable<ConfigSkillChapterRecord, int32_t, "SkillID"> {};

// ConfigCurve: "ConfigCurve" (load 50); key ID; read by CurveModel.
#define ConfigCurveRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Notes) \
  C(std::string, Values)

// Values is one text, not a list. GetValues builds a new string at every call and parses no
// numbers, so frequent readers do better to keep their parsed result.
struct ConfigCurveRecord {
  TABLE_RECORD(ConfigCurveRecord, ConfigCurveRecord_COLUMNS)

  std::string GetValues() const { return TrimQuotes(Values); }
};
class ConfigCurve : public KeyedConfigTable<ConfigCurveRecord, int32_t, "ID"> {};

// ConfigBuffAlone: "ConfigBuffAlone" (load 52); key BuffID; read by BuffAloneModel.
#define ConfigBuffAloneRecord_COLUMNS(C) \
  C(int32_t, BuffID) \
  C(std::string, Notes) \
  C(int32_t, FxId) \
  C(int32_t, OverType) \
  C(int32_t, BuffType) \
  C(int32_t, DizzyChance) \
  C(std::string, Attribute) \
  C(std::string, FirstEffects) \
  C(std::string, Effects) \
  C(std::string, Attributes) \
  C(std::string, Args) \
  C(std::string, ArgsContent) \
  C(int32_t, Time) \
  C(int32_t, Delay_time)

// Attribute and Attributes are separate columns, and so are FirstEffects and Effects; mixing up a
// pair still compiles and reads the wrong data. Time and Delay_time are whole numbers.
struct ConfigBuffAloneRecord {
  TABLE_RECORD(ConfigBuffAloneRecord, ConfigBuffAloneRecord_COLUMNS)
};
class ConfigBuffAlone : public KeyedConfigTable<ConfigBuffAloneRecord, int32_t, "BuffID"> {};

// ConfigFx: "ConfigFx" (load 53); key FxID; read by FxModel.
#define ConfigFxRecord_COLUMNS(C) \
  C(int32_t, FxID) \
  C(std::string, Notes) \
  C(std::string, Path) \
  C(int32_t, Node)

// The key is spelled FxID, while the column in ConfigBuffAloneRecord is FxId; the types agree but
// the names do not.
struct ConfigFxRecord {
  TABLE_RECORD(ConfigFxRecord, ConfigFxRecord_COLUMNS)
};
class ConfigFx : public KeyedConfigTable<ConfigFxRecord, int32_t, "FxID"> {};

// ConfigSound: "ConfigSound" (load 54); key ID; read by SoundModel.
#define ConfigSoundRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Notes) \
  C(std::string, Path) \
  C(float, Volumn)

// The member name is Volumn, spelled exactly so in the column list, and readers must use that
// spelling.
struct ConfigSoundRecord {
  TABLE_RECORD(ConfigSoundRecord, ConfigSoundRecord_COLUMNS)
};
// The SoundID columns of the character, weapon and soldier records are int32_t like this key,
// whereas DropSound in the map records is text.
class ConfigSound : public KeyedConfigTable<ConfigSoundRecord, int32_t, "ID"> {};

// ConfigMapGoods: "ConfigMapGoods" (load 55); key GoodID; read by MapGoodsModel.
#define ConfigMapGoodsRecord_COLUMNS(C) \
  C(int32_t, GoodID) \
  C(std::string, Notes) \
  C(int32_t, GoodsType) \
  C(int32_t, Ground) \
  C(std::string, DropSound) \
  C(int32_t, GetSound) \
  C(int32_t, SizeX) \
  C(int32_t, SizeY) \
  C(float, OffsetX) \
  C(float, OffsetY) \
  C(std::string, Args)

// Sizes are integers and offsets floats, so dividing a size by an integer drops the fraction: 3 /
// 2 gives 1.
struct ConfigMapGoodsRecord {
  TABLE_RECORD(ConfigMapGoodsRecord, ConfigMapGoodsRecord_COLUMNS)
};
// ConfigMapDrop is keyed by a GoodID too, so a caller has to know which of the two tables its
// number belongs to.
class ConfigMapGoods : public KeyedConfigTable<ConfigMapGoodsRecord, int32_t, "GoodID"> {};

// ConfigMapDrop: "ConfigMapDrop" (load 56); key GoodID; read by MapDropModel.
#define ConfigMapDropRecord_COLUMNS(C) \
  C(int32_t, GoodID) \
  C(std::string, Notes) \
  C(std::string, DropSound) \
  C(int32_t, GetSound) \
  C(std::string, Values)

// Has Values where ConfigMapGoodsRecord has Args, and no type, ground, size or offset, so neither
// record can stand in for the other.
struct ConfigMapDropRecord {
  TABLE_RECORD(ConfigMapDropRecord, ConfigMapDropRecord_COLUMNS)
};
class ConfigMapDrop : public KeyedConfigTable<ConfigMapDropRecord, int32_t, "GoodID"> {};

// ConfigMapWater: "ConfigMapWater" (load 57); key CheckID; read by MapWaterModel.
#define ConfigMapWaterRecord_COLUMNS(C) \
  C(std::string, CheckID) \
  C(std::string, WaterID)

// Both columns are text, so a WaterID has to be parsed before it is compared with a number.
struct ConfigMapWaterRecord {
  TABLE_RECORD(ConfigMapWaterRecord, ConfigMapWaterRecord_COLUMNS)
};
// Besides ConfigChapter the only table here with a text key; the string has to match exactly,
// leading zeros included.
class ConfigMapWater : public KeyedConfigTable<ConfigMapWaterRecord, std::string, "CheckID"> {};

// ConfigBeat: "ConfigBeat" (load 58); key ID; read by BeatModel.
#define ConfigBeatRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Score) \
  C(float, Rate)

// Score is an ordinary column, so finding the row that fits a score means going through the rows,
// not a lookup by key.
struct ConfigBeatRecord {
  TABLE_RECORD(ConfigBeatRecord, ConfigBeatRecord_COLUMNS)
};
class ConfigBeat : public KeyedConfigTable<ConfigBeatRecord, int32_t, "ID"> {};

// ConfigExp: "ConfigExp" (load 59); key LevelID; read by ExpModel.
#define ConfigExpRecord_COLUMNS(C) \
  C(int32_t, LevelID) \
  C(std::string, Notes) \
  C(int32_t, Exp)

// Add up Exp over many levels in a wider type if the sum could pass 2,147,483,647, since signed
// overflow is undefined.
struct ConfigExpRecord {
  TABLE_RECORD(ConfigExpRecord, ConfigExpRecord_COLUMNS)
};
// A level without a row has no record, so callers need an answer for levels beyond the end of the
// table.
class ConfigExp : public KeyedConfigTable<ConfigExpRecord, int32_t, "LevelID"> {};

// ConfigPreload: "ConfigPreload" (load 60); key RoomID; read by PreloadModel.
#define ConfigPreloadRecord_COLUMNS(C) \
  C(int32_t, RoomID) \
  C(std::string, Notes) \
  C(std::string, PlayerBulletsPath) \
  C(std::string, BulletsPath) \
  C(std::string, EffectsPath) \
  C(std::string, MapEffectsPath) \
  C(std::string, GoodsPath) \
  C(std::string, SoundPath)

// Each of the six path columns is a single string with no trimming getter, so readers handle any
// quotes themselves.
struct ConfigPreloadRecord {
  TABLE_RECORD(ConfigPreloadRecord, ConfigPreloadRecord_COLUMNS)
};
// Shares the key name and type of ConfigRoom, so one room number can be used for both lookups.
class ConfigPreload : public KeyedConfigTable<ConfigPreloadRecord, int32_t, "RoomID"> {};

// ConfigPreloadMonster: "ConfigPreloadMonster" (load 61); key ID; read by PreloadMonsterModel.
#define ConfigPreloadMonsterRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Spawn)

struct ConfigPreloadMonsterRecord {
  TABLE_RECORD(ConfigPreloadMonsterRecord, ConfigPreloadMonsterRecord_COLUMNS)
};
// Uses IndexedConfigTable as its base, as ConfigSkillMagician does, where most tables here use
// KeyedConfigTable. Changing the base can change what readers are able to call.
class ConfigPreloadMonster : public IndexedConfigTable<ConfigPreloadMonsterRecord, int32_t, "ID"> {};

// ConfigDrop: "ConfigDrop" (load 62); key DropID; read by DropModel.
#define ConfigDropRecord_COLUMNS(C) \
  C(int32_t, DropID) \
  C(std::string, Notes) \
  C(int32_t, DropType) \
  C(std::string, Prob) \
  C(std::string, Rand1) \
  C(std::string, Rand2) \
  C(std::string, Rand3) \
  C(std::string, Rand4) \
  C(std::string, Rand5) \
  C(std::string, Fixed)

// Prob and Fixed have no getter and are read as stored, while each Rand text has its own.
struct ConfigDropRecord {
  TABLE_RECORD(ConfigDropRecord, ConfigDropRecord_COLUMNS)

  std::string GetRand1() const { return TrimQuotes(Rand1); }
  // The Rand columns are five members and not an array, so code that goes over them must name each
  // getter, and a sixth column would need one more.
  std::string GetRand2() const { return TrimQuotes(Rand2); }
  std::string GetRand3() const { return TrimQuotes(Rand3); }
  std::string GetRand4() const { return TrimQuotes(Rand4); }
  std::string GetRand5() const { return TrimQuotes(Rand5); }
};
class ConfigDrop : public KeyedConfigTable<ConfigDropRecord, int32_t, "DropID"> {};

// ConfigDropFake: "ConfigDropFake" (load 63); key ID; read by DropFakeModel.
#define ConfigDropFakeRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, DropID) \
  C(int32_t, RandNum) \
  C(int32_t, JumpDrop)

// DropID is not the key here, so several rows may carry the same one and a search by DropID has to
// go through the rows.
struct ConfigDropFakeRecord {
  TABLE_RECORD(ConfigDropFakeRecord, ConfigDropFakeRecord_COLUMNS)
};
class ConfigDropFake : public KeyedConfigTable<ConfigDropFakeRecord, int32_t, "ID"> {};

// ConfigDropGold: "ConfigDropGold" (load 64); key ID; read by DropGoldModel.
#define ConfigDropGoldRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, GoldDropLevel)

// GoldDropLevel is text here but an int32_t in ConfigSoldierRecord, so the two cannot be compared
// without parsing.
struct ConfigDropGoldRecord {
  TABLE_RECORD(ConfigDropGoldRecord, ConfigDropGoldRecord_COLUMNS)

  std::string GetGoldDropLevel() const { return TrimQuotes(GoldDropLevel); }
};
class ConfigDropGold : public KeyedConfigTable<ConfigDropGoldRecord, int32_t, "ID"> {};

// ConfigBoxChapter: "ConfigBoxChapter" (load 66); key ID; read by BoxChapterModel.
#define ConfigBoxChapterRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Chapter) \
  C(int32_t, Stage) \
  C(int32_t, TotalStage) \
  C(std::string, Reward)

// Chapter and Stage are ordinary columns, so the row for a given pair is found by searching, not
// by key. The Reward member is untrimmed; GetReward gives the trimmed copy.
struct ConfigBoxChapterRecord {
  TABLE_RECORD(ConfigBoxChapterRecord, ConfigBoxChapterRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(Reward); }
};
class ConfigBoxChapter : public KeyedConfigTable<ConfigBoxChapterRecord, int32_t, "ID"> {};

// ConfigSoldier: "ConfigSoldier" (load 70); key CharID; read by SoldierModel.
#define ConfigSoldierRecord_COLUMNS(C) \
  C(int32_t, CharID) \
  C(std::string, Notes) \
  C(int32_t, GoldDropLevel) \
  C(int32_t, ScrollDropLevel) \
  C(int32_t, GoldDropGold1) \
  C(int32_t, GoldDropGold2) \
  C(float, EquipRate) \
  C(int32_t, Exp) \
  C(int32_t, DropRadius) \
  C(int32_t, HPDrop1) \
  C(int32_t, HPDrop2) \
  C(int32_t, HPDrop3) \
  C(int32_t, BodyHitSoundID)

// EquipRate is the only float; the gold, health and experience columns are integers. The numbered
// drop columns are separate members, so each has to be read by name.
struct ConfigSoldierRecord {
  TABLE_RECORD(ConfigSoldierRecord, ConfigSoldierRecord_COLUMNS)
};
class ConfigSoldier : public KeyedConfigTable<ConfigSoldierRecord, int32_t, "CharID"> {};

// ConfigRoom: "ConfigRoom" (load 71); key RoomID; read by RoomModel.
#define ConfigRoomRecord_COLUMNS(C) \
  C(int32_t, RoomID) \
  C(std::string, Notes) \
  C(int32_t, Difficult) \
  C(std::string, GoodsOffset) \
  C(int32_t, Shape) \
  C(std::string, CameraRound)

// GoodsOffset is text, unlike the float offsets of ConfigMapGoodsRecord, and like CameraRound it
// has no trimming getter.
struct ConfigRoomRecord {
  TABLE_RECORD(ConfigRoomRecord, ConfigRoomRecord_COLUMNS)
};
class ConfigRoom : public KeyedConfigTable<ConfigRoomRecord, int32_t, "RoomID"> {};

// ConfigSkillAngel: "ConfigSkillAngel" (load 72); key EventID; read by SkillAngelModel.
#define ConfigSkillAngelRecord_COLUMNS(C) \
  C(int32_t, EventID) \
  C(std::string, Notes) \
  C(int32_t, GetID) \
  C(int32_t, Weight)

// Has the same columns as ConfigSkillWheelRecord but is its own type, so a function that takes one
// does not accept the other, and a new column in one leaves the other alone.
struct ConfigSkillAngelRecord {
  TABLE_RECORD(ConfigSkillAngelRecord, ConfigSkillAngelRecord_COLUMNS)
};
// Four tables here are keyed by an EventID, and the same number may stand for a different row in
// each.
class ConfigSkillAngel : public KeyedConfigTable<ConfigSkillAngelRecord, int32_t, "EventID"> {};

// ConfigSkillWheel: "ConfigSkillWheel" (load 73); key EventID; read by SkillWheelModel.
#define ConfigSkillWheelRecord_COLUMNS(C) \
  C(int32_t, EventID) \
  C(std::string, Notes) \
  C(int32_t, GetID) \
  C(int32_t, Weight)

// Only EventID is the key, so several rows may share a GetID.
struct ConfigSkillWheelRecord {
  TABLE_RECORD(ConfigSkillWheelRecord, ConfigSkillWheelRecord_COLUMNS)
};
class ConfigSkillWheel : public KeyedConfigTable<ConfigSkillWheelRecord, int32_t, "EventID"> {};

// ConfigSkillDemonCost: "ConfigSkillDemonCost" (load 74); key EventID; read by SkillDemonCostModel.
#define ConfigSkillDemonCostRecord_COLUMNS(C) \
  C(int32_t, EventID) \
  C(std::string, Notes) \
  C(std::string, Content1) \
  C(std::string, Content2) \
  C(std::string, Image1) \
  C(int32_t, LoseID)

// LoseID is a single integer, while both contents and the image are untrimmed texts.
struct ConfigSkillDemonCostRecord {
  TABLE_RECORD(ConfigSkillDemonCostRecord, ConfigSkillDemonCostRecord_COLUMNS)
};
class ConfigSkillDemonCost : public KeyedConfigTable<ConfigSkillDemonCostRecord, int32_t, "EventID"> {};

// ConfigSkillDemon: "ConfigSkillDemon" (load 75); key EventID; read by SkillDemonModel.
#define ConfigSkillDemonRecord_COLUMNS(C) \
  C(int32_t, EventID) \
  C(std::string, Notes) \
  C(std::string, Loses) \
  C(int32_t, GetID) \
  C(int32_t, Weight)

// Loses is text where ConfigSkillDemonCostRecord has the integer LoseID, so it must be parsed
// before the two can be matched.
struct ConfigSkillDemonRecord {
  TABLE_RECORD(ConfigSkillDemonRecord, ConfigSkillDemonRecord_COLUMNS)
};
class ConfigSkillDemon : public KeyedConfigTable<ConfigSkillDemonRecord, int32_t, "EventID"> {};

// ConfigSkillDaily: "ConfigSkillDaily" (load 86); key SkillID; read by SkillDailyModel; subsystem 10 (the trial-hero skill picker).
#define ConfigSkillDailyRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(int32_t, Weight)

// The daily, defence-mode and magician records have the same two columns; their tables differ in
// the base class, not in the data.
struct ConfigSkillDailyRecord {
  TABLE_RECORD(ConfigSkillDailyRecord, ConfigSkillDailyRecord_COLUMNS)
};
// The one table here built on ListedConfigTable, so code written against the keyed tables may not
// fit it.
class ConfigSkillDaily : public ListedConfigTable<ConfigSkillDailyRecord, int32_t, "SkillID"> {};

// ConfigSkillDefenseMode: "ConfigSkillDefenseMode" (load 87); key SkillID; read by SkillDefenseModeModel.
#define ConfigSkillDefenseModeRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(int32_t, Weight)

struct ConfigSkillDefenseModeRecord {
  TABLE_RECORD(ConfigSkillDefenseModeRecord, ConfigSkillDefenseModeRecord_COLUMNS)
};
// Keeps the usual KeyedConfigTable base, unlike the daily and magician tables with the same
// columns.
class ConfigSkillDefenseMode : public KeyedConfigTable<ConfigSkillDefenseModeRecord, int32_t, "SkillID"> {};

// ConfigSkillMagician: "ConfigSkillMagician" (load 88); key SkillID; read by SkillMagicianModel.
#define ConfigSkillMagicianRecord_COLUMNS(C) \
  C(int32_t, SkillID) \
  C(int32_t, Weight)

// Weight is an integer, so dividing it by an integer total gives 0 for any share below one;
// convert to float first.
struct ConfigSkillMagicianRecord {
  TABLE_RECORD(ConfigSkillMagicianRecord, ConfigSkillMagicianRecord_COLUMNS)
};
class ConfigSkillMagician : public IndexedConfigTable<ConfigSkillMagicianRecord, int32_t, "SkillID"> {};
