// The record of the battle run in progress and of the choices that start the next one: the mode and
// where it was entered from, the chapter the battle page shows, the daily mission or activity, the room
// reached, gold and loot picked up, revivals left, the boss bar totals, hits and kills, the per-run drop
// counters and limits, the first shop, the enemy bonus of map modifiers and the challenge rules. Held by
// HoldManager::BattleData for the app's life; not saved: the resume snapshot keeps its own copies.
#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/save/LocalSave_Equip.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/MapGoods.h"

enum class BattleSource : int32_t { eWorld = 0, eActivity = 1, eChallenge = 2, eMatch = 3 };
enum class TurnTableType : int32_t {
  eInvalid = 0, ExpBig = 1, ExpSmall = 2, PlayerSkill = 3, EventSkill = 4, HPAdd = 5, Empty = 6, BigEquip = 7,
  SmallEquip = 8, Boss = 9, Hitted = 10, Gold = 11, Diamond = 12, Get = 13, Reward_Gold2 = 14, Reward_Gold3 = 15,
  Reward_Item2 = 16, Reward_Item3 = 17, Reward_All2 = 18, Reward_All3 = 19
};

namespace engine {
class GameObject;
}
class GameModeBase;
class ChallengeModeBase;
struct DailyType;
struct DailyMission;
struct DailyMissionStat;
struct Tower;
struct Activity;
struct ActivityLevel;
struct ChapterStat;

class BattleModuleData {
 public:
  BattleModuleData();
  ~BattleModuleData();
  BattleModuleData(const BattleModuleData&) = delete;
  BattleModuleData& operator=(const BattleModuleData&) = delete;

  // --- Mode and source ---
  void SetMode(GameMode mode, BattleSource source);
  GameMode GetMode() const { return static_cast<GameMode>(mMode); }
  bool isEnterSourceMain() const { return mEnterSource == BattleSource::eWorld; }
  bool isEnterSourceMatch() const { return mEnterSource == BattleSource::eMatch; }
  bool isEnterSourceChallenge() const { return mEnterSource == BattleSource::eChallenge; }
  bool IsHeroMode() { return Level_CurrentChapter() > 999; }
  static bool IsHeroMode(int32_t stageid) { return stageid > 999; }

  // --- Chapter on the battle page ---
  // Never above the saved current chapter: a higher stored value is lowered on read (preference kept).
  int32_t Level_CurrentChapter();
  // Only 1 .. the number of chapters is taken: stored, written to the preference, "MainUI_LayerUpdate" sent.
  void Level_CurrentChapter(int32_t value);
  void InitChapter();
  void RemoveStageLocal();
  const ChapterStat* ChapterData();

  // --- Daily missions, tower, activities ---
  int32_t DailyID() const { return dailyID; }
  void DailyID(int32_t id) { dailyID = id; }
  void InitDailyMission(int32_t id) { dailyID = id; }
  DailyTypeEnum mDailyTypeEnum() const { return static_cast<DailyTypeEnum>(dailyID); }
  const ::DailyType* DailyType() const;
  const ::DailyMissionStat* DailyMissionStat() const;
  const DailyMission* DailyRoomData() const;
  const DailyMission* GetDailyRoomData(int32_t roomID) const;
  // The style entry of every ten rooms, wrapping; "0101" when the mission has no style sequence.
  std::string GetDailyStyleString() const;
  int32_t GetDailyStyleID() const;
  const Tower* TowerData() const;
  int32_t ActiveID() const { return activeid; }
  void ActiveID(int32_t id) { activeid = id; }
  const Activity* ActiveData() const;
  static std::string GetActiveLayer(const std::string& stagelevel, int32_t layerid);
  std::string GetActiveLayer(int32_t layerid) const;
  std::string GetActiveLayer() const;
  const ActivityLevel* ActiveLevelData() const;
  const ActivityLevel* GetActiveLevelData(int32_t layer) const;

  // --- Run progress ---
  void Reset();
  void SetLayer(int32_t value);
  int32_t GetLayer() const { return layer; }
  int32_t GetRebornCount() const { return mRebornCount; }
  void SetRebornCount(int32_t count) { mRebornCount = count; }
  bool GetCanReborn() const { return mRebornCount > 0; }
  void UseReborn() { --mRebornCount; }
  void AddGold(float value);
  float GetGold() const { return gold; }
  void ResetGold();
  void UpdateGoldUI() {}
  // Loot and counters, and the item appended to the resume snapshot (its own copy).
  void AddEquip(const LocalSave::EquipOne& one);
  // Loot and counters only (the resume path).
  void AddEquipInternal(const LocalSave::EquipOne& one);
  const std::vector<LocalSave::EquipOne>& GetEquips() const { return mEquips; }
  bool HasDroppedEquip() const;
  void SetRewardType(TurnTableType type) { mRewardType = type; }
  TurnTableType GetRewardType() const { return mRewardType; }
  void reset_reward() { mRewardType = TurnTableType::eInvalid; }
  void SetWin(bool value) { bWin = value; }
  bool Win() const { return bWin; }
  void AddHittedCount(int32_t roomid) { ++hittedcounts[roomid]; }
  int32_t GetHittedCount(int32_t layer) const;
  int32_t GetHittedCount() const;
  void AddKillMonsters(int32_t entityid) { ++killmonsters[entityid]; }
  int32_t GetKillMonsters(int32_t entityid) const;
  int32_t GetKillMonsters() const;
  void AddKillBoss(int32_t entityid) { ++killboss[entityid]; }
  int32_t GetKillBoss(int32_t entityid) const;
  int32_t GetKillBoss() const;
  int32_t GetGameTime() const;

  // --- Boss HP bar ---
  void AddBossMaxHP(int64_t hp);
  void BossChangeHP(int64_t hp);
  float GetBossHPPercent() const;
  void BossHPClear() { BossMaxHP = BossCurrentHP = 0; }
  float GetEventBossHP() const;

  // --- First shop ---
  void InitFirstShop() { mFirstShopBuy.assign(2, false); }
  void InitShop() { InitFirstShop(); }
  bool GetFirstShopBuy(int32_t index) const;
  void SetFirstShopBuy(int32_t index);

  // --- Drop limits ---
  void InitDropLimit();
  void SetDropLimit();
  int32_t ScrollCount() const { return scrollCount; }
  int32_t ScrollLimit() const { return scrollLimit; }
  int32_t SoulCount() const { return soulCount; }
  int32_t SoulLimit() const { return soulLimit; }
  int32_t FragmentCount() const { return fragmentCount; }
  int32_t FragmentLimit() const { return fragmentLimit; }
  int32_t ArtifactCount() const { return artifactCount; }
  int32_t ArtifactLimit() const { return artifactLimit; }
  int32_t EquipCount() const { return equipCount; }
  int32_t EquipLimit() const { return equipLimit; }

  // --- Enemy bonus of map modifiers (fractions: 0.1 = +10 %) ---
  void UpdateEnemyBonusStat(const MapGoods::GoodData& goodData);
  float EnemyHpMaxPercent() const { return enemyHpMaxPercent; }
  float EnemyDamageValuePercent() const { return enemyDamageValuePercent; }

  // --- Challenge rules (neutral answers without rules) ---
  void Challenge_Init(int32_t id);
  void Challenge_UpdateMode(int32_t id);
  void Challenge_UpdateMode(int32_t id, BattleSource source);
  void Challenge_MainUpdateMode(int32_t id) { Challenge_UpdateMode(id, BattleSource::eWorld); }
  bool Challenge_ismainchallenge() const { return mChallenge != nullptr && isEnterSourceMain(); }
  void Challenge_Start();
  // The HUD object under which the rules find their texts.
  void Challenge_SetUIParent(engine::GameObject* parent);
  void Challenge_SendEvent(const std::string& eventname, const std::any& body);
  // A named value of the rules; empty without rules or for a name they do not answer.
  std::any Challenge_GetEvent(const std::string& eventname);
  void Challenge_MonsterDead();
  std::string Challenge_GetSuccessString();
  std::vector<std::string> Challenge_GetConditions() const;
  bool Challenge_RecoverHP() const;
  bool Challenge_DropExp() const;
  bool Challenge_AttackEnable() const;
  bool Challenge_BombermanEnable() const;
  float Challenge_BombermanTime() const;
  bool Challenge_MonsterHide() const;
  float Challenge_MonsterHideRange() const;
  void Challenge_GetRewards();
  void Challenge_DeInit();
  ChallengeModeBase* Challenge() const { return mChallenge.get(); }

  // --- Fields, in the record's order ---
  int32_t layer = 0;
  int32_t mLevel_CurrentChapter = 0;  // 0: not read from the preference yet
  int32_t dailyID = 0;
  int32_t mRebornCount = 0;
  float gold = 0;
  std::vector<LocalSave::EquipOne> mEquips;  // own copies: the snapshot keeps its own
  TurnTableType mRewardType = TurnTableType::eInvalid;
  int64_t BossMaxHP = 0;
  int64_t BossCurrentHP = 0;
  std::map<int32_t, int32_t> hittedcounts;
  std::map<int32_t, int32_t> killmonsters;
  std::map<int32_t, int32_t> killboss;
  float game_starttime = 0;
  int32_t mMode = static_cast<int32_t>(GameMode::eLevel);  // a GameMode
  int32_t activeid = 0;
  std::unique_ptr<ChallengeModeBase> mChallenge;
  bool bWin = true;
  std::vector<bool> mFirstShopBuy;
  int32_t scrollCount = 0, scrollLimit = 0;
  int32_t soulCount = 0, soulLimit = 0;
  int32_t fragmentCount = 0, fragmentLimit = 0;
  int32_t artifactCount = 0, artifactLimit = 0;
  int32_t equipCount = 0, equipLimit = 0;
  float enemyHpMaxPercent = 0;
  float enemyDamageValuePercent = 0;
  BattleSource mEnterSource = BattleSource::eWorld;
  std::unique_ptr<GameModeBase> mModeData;

  static constexpr const char* kChapterPref = "Level_CurrentStage_Local";
};
