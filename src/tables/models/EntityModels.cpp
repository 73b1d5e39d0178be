/*
 * Fills the entity, monster-drop and weapon rows from the loaded config tables, and decodes a
 * weapon row's flight flags at the first question about them. Each Init finds its config table and
 * passes it to the overload that copies it once; while the table is absent the model stays empty
 * and a later call can still fill it.
 */
#include "src/tables/models/EntityModels.h"

#include "src/core/LayerManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

void CharacterStatModel::Init() {
  if (const ConfigCharacterStat* table = ConfigManager::Instance().configCharacterStat.get()) Init(*table);
}

void CharacterStatModel::Init(const ConfigCharacterStat& table) {
  if (_init) return;
  for (const ConfigCharacterStatRecord& r : table.GetAllConfig()) {
    mList.push_back(CharacterStat{r});
  }
  _init = true;
}

// Elites (TypeID 12) are left out. The pointers lead into mList, which does not grow again after
// Init.
std::vector<const CharacterStat*> CharacterStatModel::GetAllMonster() const {
  std::vector<const CharacterStat*> list;
  for (const CharacterStat& row : mList) {
    if (!row.ModelID.empty() && (row.TypeID == ToId(EntityType::Soldier) || row.TypeID == ToId(EntityType::Boss) || row.TypeID == ToId(EntityType::Tower))) list.push_back(&row);
  }
  return list;
}

std::vector<int32_t> CharacterStatModel::GetListCharIdByType(int32_t type) const {
  std::vector<int32_t> list;
  for (const CharacterStat& row : mList) {
    if (!row.ModelID.empty() && row.TypeID == type) list.push_back(row.CharID);
  }
  return list;
}

void SoldierModel::Init() {
  if (const ConfigSoldier* table = ConfigManager::Instance().configSoldier.get()) Init(*table);
}

void SoldierModel::Init(const ConfigSoldier& table) {
  if (_init) return;
  for (const ConfigSoldierRecord& r : table.GetAllConfig()) {
    // Filled by position, so the values must keep the member order of Soldier; two swapped int32_t
    // fields would still compile.
    mList.push_back(Soldier{r.CharID, r.Notes, r.GoldDropLevel, r.ScrollDropLevel, r.GoldDropGold1, r.GoldDropGold2, r.EquipRate, r.Exp,
                            r.DropRadius, r.HPDrop1, r.HPDrop2, r.HPDrop3, r.BodyHitSoundID});
  }
  _init = true;
}

void WeaponStat::InitSpecial() const {
  if (bInitSpecial) return;
  bInitSpecial = true;
  // Takes the bits off from the highest down: 21 sets bMoreHitp and leaves 5, sets bThroughEntityp
  // and leaves 1, then sets bCachep. This holds for values 0 to 31.
  int32_t a = SpecialAttribute;
  if (a > 15) {
    bMoreHitp = true;
    a -= 16;
  }
  if (a > 7) {
    bThroughInsideWallp = true;
    a -= 8;
  }
  if (a > 3) {
    bThroughEntityp = true;
    a -= 4;
  }
  if (a > 1) {
    bThroughWallp = true;
    a -= 2;
  }
  if (a > 0) bCachep = true;
}

int32_t WeaponStat::GetLayer() const {
  // The flags are read directly below, so they must be decoded first. Passing walls wins: 10 (8 +
  // 2) gives eNone.
  InitSpecial();
  mLayer = bThroughWallp ? eNone : (bThroughInsideWallp ? eOnlyOut : eAll);
  return LayerManager::GetBullet(mLayer);
}

void WeaponStatModel::Init() {
  if (const ConfigWeaponStat* table = ConfigManager::Instance().configWeaponStat.get()) Init(*table);
}

void WeaponStatModel::Init(const ConfigWeaponStat& table) {
  if (_init) return;
  for (const ConfigWeaponStatRecord& r : table.GetAllConfig()) {
    mList.push_back(WeaponStat{r});
  }
  _init = true;
}
