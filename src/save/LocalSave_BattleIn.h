// The resume-battle snapshot: while a chapter, tower or daily-mission run is in progress, the save keeps
// the run's room, the hero's level, experience, HP, MP, skills, goods and loot in a file of its own
// ("{server user id}-battle.txt"), so that a run cut off by leaving the app can be resumed at the next
// start. Held by LocalSave once loaded; kept current by the battle through LocalSave's BattleIn_ calls.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"
#include "src/save/LocalSave_Equip.h"

class LocalSave::BattleInBase : public SavedRecord<LocalSave::EThreadWriteType::eBattle, false> {
 public:
  bool bHaveBattle = false;
  uint64_t serveruserid = 0;  // owner of the snapshot
  int32_t level = 0;
  float exp = 0.0f;
  float gold = 0.0f;
  std::vector<int32_t> skillids;
  std::vector<int32_t> goodids;
  std::vector<EquipOne> equips;
  int64_t hp = 0;
  float mp = 0.0f;
  int32_t RoomID = 0;
  int32_t ResourcesID = 0;
  std::optional<std::string> TmxID;  // empty (or absent): no room to resume
  int32_t reborn_skill_count = 0;
  int32_t reborn_ui_count = 0;
  int32_t leveluptype = 0;
  std::optional<std::vector<int32_t>> selectableSkills = std::vector<int32_t>{};
  std::vector<int32_t> learnSkills;
  std::optional<std::vector<int32_t>> towerSelectableSkills = std::vector<int32_t>{};
  int32_t firstMagicianSkill = -1;  // -1 none
  bool bGoldTurn = false;
  bool bTowerChooseSkill = false;
  bool bTowerEventSkill = false;
  bool bFirstMagician = false;
  int32_t stage = 0;
  int32_t dailyID = 0;
  std::optional<std::vector<bool>> firstshopbuy;
  std::optional<std::vector<int32_t>> potions;
  int32_t fragmentCount = 0;
  int32_t fragmentLimit = 1;
  int32_t artifactCount = 0;
  int32_t artifactLimit = 1;
  int32_t equipCount = 0;
  int32_t equipLimit = 1;
  int32_t soulCount = 0;
  int32_t soulLimit = 1;
  int32_t scrollCount = 0;
  int32_t scrollLimit = 1;

  // "{id}-battle.txt".
  static std::string GetFileName(uint64_t serverUserId);
  // A run of the current player is in progress.
  bool GetHaveBattle();
  // Clears the snapshot when it belongs to another server user id.
  void CheckDifferentID();
  void SetHaveBattle(bool value);
  // Gives the saved lists a run needs their starting shape.
  void LevelInit();
  void AddRebornSkill();
  void AddRebornUI();
  void AddEquip(const EquipOne& equip);
  void AddPotion(int32_t shopItemId);
  void SetDailyID(int32_t id);
  // Clears the run (saved).
  void DeInit();
  std::string ToString();

  template <class V>
  void Fields(V& v) {
    v("bHaveBattle", bHaveBattle);
    v("serveruserid", serveruserid);
    v("level", level);
    v("exp", exp);
    v("gold", gold);
    v("skillids", skillids);
    v("goodids", goodids);
    v("equips", equips);
    v("hp", hp);
    v("mp", mp);
    v("RoomID", RoomID);
    v("ResourcesID", ResourcesID);
    v("TmxID", TmxID);
    v("reborn_skill_count", reborn_skill_count);
    v("reborn_ui_count", reborn_ui_count);
    v("leveluptype", leveluptype);
    v("selectableSkills", selectableSkills);
    v("learnSkills", learnSkills);
    v("towerSelectableSkills", towerSelectableSkills);
    v("firstMagicianSkill", firstMagicianSkill);
    v("bGoldTurn", bGoldTurn);
    v("bTowerChooseSkill", bTowerChooseSkill);
    v("bTowerEventSkill", bTowerEventSkill);
    v("bFirstMagician", bFirstMagician);
    v("stage", stage);
    v("dailyID", dailyID);
    v("firstshopbuy", firstshopbuy);
    v("potions", potions);
    v("fragmentCount", fragmentCount);
    v("fragmentLimit", fragmentLimit);
    v("artifactCount", artifactCount);
    v("artifactLimit", artifactLimit);
    v("equipCount", equipCount);
    v("equipLimit", equipLimit);
    v("soulCount", soulCount);
    v("soulLimit", soulLimit);
    v("scrollCount", scrollCount);
    v("scrollLimit", scrollLimit);
    LocalSaveBase::Fields(v);
  }

 protected:
  // Called by the clear; nothing here.
  virtual void OnDeInit() {}
};
