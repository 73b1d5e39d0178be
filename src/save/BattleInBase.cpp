/*
 * Holds the state of a battle in progress so that it can be resumed, in a file named after the
 * server user. The stored serveruserid ties it to one account: GetHaveBattle ignores a record of
 * another user and CheckDifferentID resets it. DeInit returns the shared fields to their starting
 * values and lets OnDeInit do the rest.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"

using BattleInBase = LocalSave::BattleInBase;

std::string BattleInBase::GetFileName(uint64_t serverUserId) { return std::to_string(serverUserId) + "-battle.txt"; }

bool BattleInBase::GetHaveBattle() { return serveruserid == LocalSave::Instance()->GetServerUserID() && bHaveBattle; }

void BattleInBase::CheckDifferentID() {
  if (serveruserid != LocalSave::Instance()->GetServerUserID()) DeInit();
}

void BattleInBase::SetHaveBattle(bool value) {
  bHaveBattle = value;
  Refresh();
}

void BattleInBase::LevelInit() {
  // Code after this can rely on two flags being present; a shorter or absent list is replaced
  // whole, a longer one is kept.
  if (!firstshopbuy || firstshopbuy->size() <= 1) firstshopbuy = std::vector<bool>{false, false};
  if (!potions) potions = std::vector<int32_t>{};
}

void BattleInBase::AddRebornSkill() {
  ++reborn_skill_count;
  Refresh();
}

void BattleInBase::AddRebornUI() {
  ++reborn_ui_count;
  Refresh();
}

void BattleInBase::AddEquip(const EquipOne& equip) {
  equips.push_back(equip);
  Refresh();
}

void BattleInBase::AddPotion(int32_t shopItemId) {
  if (!potions) potions = std::vector<int32_t>{};
  potions->push_back(shopItemId);
}

void BattleInBase::SetDailyID(int32_t id) {
  dailyID = id;
  Refresh();
}

void BattleInBase::DeInit() {
  bGoldTurn = false;
  bTowerChooseSkill = false;
  bFirstMagician = false;
  bHaveBattle = false;
  Refresh();
  reborn_skill_count = 0;
  reborn_ui_count = 0;
  hp = 0;
  dailyID = 0;
  level = 1;
  exp = 0.0f;
  RoomID = 0;
  ResourcesID = 1;
  fragmentCount = 0;
  fragmentLimit = 1;
  equipCount = 0;
  equipLimit = 1;
  selectableSkills.reset();
  towerSelectableSkills.reset();
  TmxID = std::string();
  firstMagicianSkill = -1;
  equips.clear();
  learnSkills.clear();
  skillids.clear();
  goodids.clear();
  // LevelInit keeps lists that are already there, so the two assignments after it are what clears
  // the old battle's purchases and potions.
  LevelInit();
  firstshopbuy = std::vector<bool>{false, false};
  potions = std::vector<int32_t>{};
  // Runs before the last Refresh, so that what it resets is covered by that Refresh too.
  OnDeInit();
  Refresh();
}

std::string BattleInBase::ToString() {
  if (!GetHaveBattle()) return "BattleInData don't in battle.";
  return "BattleInData level:" + std::to_string(level) + " exp:" + std::to_string(exp) + " hp:" + std::to_string(hp);
}
