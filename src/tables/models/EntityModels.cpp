#include "src/tables/models/EntityModels.h"

#include "src/core/LayerManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

void CharacterStat::AddAttributes(const std::string& skills, const std::string& actionSpeed) {
  Skills = ToInts(SplitList(skills, ';'), "ConfigCharacterStat", "Skills");
  ActionSpeed = ToFloats(SplitList(actionSpeed, ';'), "ConfigCharacterStat", "ActionSpeed");
}

void CharacterStatModel::Init() {
  if (const ConfigCharacterStat* table = ConfigManager::Instance().configCharacterStat.get()) Init(*table);
}

void CharacterStatModel::Init(const ConfigCharacterStat& table) {
  if (_init) return;
  for (const ConfigCharacterStatRecord& r : table.GetAllConfig()) {
    CharacterStat& row = mList.emplace_back();
    row.CharID = r.CharID;
    row.TypeID = r.TypeID;
    row.ModelID = r.ModelID;
    row.BodyScale = r.BodyScale;
    row.TextureID = r.TextureID;
    row.WeaponID = r.WeaponID;
    row.Attackrangetype = r.Attackrangetype;
    row.Speed = r.Speed;
    row.HP = r.HP;
    row.RotateSpeed = r.RotateSpeed;
    row.BodyAttack = r.BodyAttack;
    row.Divide = r.Divide;
    row.BackRatio = r.BackRatio;
    row.HittedEffectID = r.HittedEffectID;
    row.DeadSoundID = r.DeadSoundID;
    row.Cache = r.Cache;
    row.AddAttributes(r.Skills, r.ActionSpeed);
  }
  _init = true;
}

std::vector<const CharacterStat*> CharacterStatModel::GetAllMonster() const {
  std::vector<const CharacterStat*> list;
  for (const CharacterStat& row : mList) {
    if (!row.ModelID.empty() && (row.TypeID == kSoldier || row.TypeID == kBoss || row.TypeID == kTower)) list.push_back(&row);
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
    mList.push_back(Soldier{r.CharID, r.Notes, r.GoldDropLevel, r.ScrollDropLevel, r.GoldDropGold1, r.GoldDropGold2, r.EquipRate, r.Exp,
                            r.DropRadius, r.HPDrop1, r.HPDrop2, r.HPDrop3, r.BodyHitSoundID});
  }
  _init = true;
}

void WeaponStat::AddAttributes(const std::string& attributes, const std::string& args) {
  Attributes = SplitList(attributes, ';');
  Args = SplitList(args, ';');
}

void WeaponStat::InitSpecial() const {
  if (bInitSpecial) return;
  bInitSpecial = true;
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
    WeaponStat& row = mList.emplace_back();
    row.WeaponID = r.WeaponID;
    row.SpecialAttribute = r.SpecialAttribute;
    row.ModelID = r.ModelID;
    row.ModelScale = r.ModelScale;
    row.DebuffID = r.DebuffID;
    row.LookCamera = r.LookCamera;
    row.Attack = r.Attack;
    row.Distance = r.Distance;
    row.Speed = r.Speed;
    row.AttackSpeed = r.AttackSpeed;
    row.RandomAngle = r.RandomAngle;
    row.WeaponNode = r.WeaponNode;
    row.CreateNode = r.CreateNode;
    row.RotateSpeed = r.RotateSpeed;
    row.AttackPrevString = r.AttackPrevString;
    row.AttackEndString = r.AttackEndString;
    row.Ballistic = r.Ballistic;
    row.BackRatio = r.BackRatio;
    row.CreatePath = r.CreatePath;
    row.CreateSoundID = r.CreateSoundID;
    row.DeadSoundID = r.DeadSoundID;
    row.HitWallSoundID = r.HitWallSoundID;
    row.HittedEffectID = r.HittedEffectID;
    row.AliveTime = r.AliveTime;
    row.DeadDelay = r.DeadDelay;
    row.DeadEffectID = r.DeadEffectID;
    row.DeadNode = r.DeadNode;
    row.AddAttributes(r.Attributes, r.Args);
  }
  _init = true;
}
