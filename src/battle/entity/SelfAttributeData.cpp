#include "src/battle/entity/SelfAttributeData.h"

#include <cmath>

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/StandInRecords.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

// The battle pass's three strings, applied to the attribute set.
const char* const kBattlePassStrings[] = {"Global_InGameExp% + 10", "HPMax% + 10", "EquipDrop% + 10"};

// Equipment positions with an upgrade bonus.
constexpr int32_t kPositionHero = 0, kPositionWeapon = 1, kPositionArmor = 2, kPositionOrnament = 5, kPositionPet = 6;

}  // namespace

// --- HeroOneStats ---

HeroOneStats HeroOneStats::Of(int32_t heroId) {
  HeroOneStats s;
  s.HeroID = heroId;
  const HeroStat* row = Models().HeroStatModel().GetBeanById(heroId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("SelfAttributeData", Utils::FormatString("hero {0} has no HeroStat row", heroId));
    return s;
  }
  s.BaseHp = s.Hp = row->BaseHp;
  s.BaseAttack = s.Attack = row->BaseAttack;
  s.AttackSpeed = row->AttackSpeed;
  s.WeaponID = row->WeaponID;
  s.MP = row->EnergyRequire;
  s.PassiveSkillID = row->UnlockPassive;
  s.PassiveSkillLevel = row->UnlockPassive != 0 ? 1 : 0;
  s.ActiveSkillID = row->UnlockActive;
  s.ActiveSkillLevel = row->UnlockActive != 0 ? 1 : 0;
  return s;
}

// --- Builds ---

void SelfAttributeData::InitBase(const HeroOneStats& hero, int64_t hp, int64_t attack) {
  attribute = EntityAttributeBase(hero.HeroID);
  attribute.Excute("HPMax + " + std::to_string(hp));
  attribute.Excute("Attack + " + std::to_string(attack));
}

void SelfAttributeData::ApplyBattlePass() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || save->mBattlePass() == nullptr || !save->mBattlePass()->passUnlocked) return;
  for (const char* s : kBattlePassStrings) attribute.Excute(s);
}

void SelfAttributeData::Init() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::HeroOne* one = save ? save->GetHero() : nullptr;
  if (one == nullptr) {
    SdkManager::Bugly_Report("SelfAttributeData", "Init: no selected hero");
    attribute = EntityAttributeBase();
    ClearCards();
    return;
  }
  const HeroOneStats hero = HeroOneStats::Of(one->HeroID);
  InitBase(hero, hero.Hp, hero.Attack);
  ApplyBattlePass();
  for (const std::string& s : hero.SelfAttsAdd) attribute.Excute(s);
  for (const std::string& s : save->GetAttributeAlls()) attribute.Excute(s);
  InitCards();
  InitEquipsAttribute();
  InitArtifactAttribute();
}

void SelfAttributeData::InitNudeHero() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::HeroOne* one = save ? save->GetHero() : nullptr;
  const HeroOneStats hero = HeroOneStats::Of(one ? one->HeroID : 0);
  InitBase(hero, hero.BaseHp, hero.BaseAttack);
  ApplyBattlePass();
  ClearCards();
  if (save != nullptr && !save->GetWearCards().empty()) Excute("ExtraSkill + 1");
}

void SelfAttributeData::InitTestHero() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::HeroOne* one = save ? save->GetTestHero() : nullptr;
  const HeroOneStats hero = HeroOneStats::Of(one ? one->HeroID : 0);
  InitBase(hero, hero.BaseHp, hero.BaseAttack);
  ClearCards();
}

void SelfAttributeData::InitCards() {
  ClearCards();
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return;
  for (const LocalSave::CardOne* card : save->GetWearCards()) {
    for (const std::string& s : Models().TalentStatModel().GetAttributes({card->CardID, card->level})) Excute(s);
  }
}

void SelfAttributeData::InitEquipsAttribute() {
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->Equip_Attribute2(*this);
}

// The artifact record keeps no worn artifact yet (its skill reads 0): nothing to apply.
void SelfAttributeData::InitArtifactAttribute() {}

void SelfAttributeData::EquipWear(int32_t equipId, int32_t level) {
  const EquipStat* row = Models().EquipStatModel().GetBeanById(equipId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("SelfAttributeData", Utils::FormatString("EquipWear: no EquipStat row {0}", equipId));
    return;
  }
  const float up = GetUpPercent(row->Position);
  for (MapGoods::GoodData data : Models().EquipStatModel().GetEquipAttributes({equipId, level})) {
    data.value = static_cast<int64_t>(static_cast<float>(data.value) * (1.0f + up));
    Excute(data);
  }
  for (const std::string& s : Models().EquipStatModel().GetEquipAddAttributes({equipId, level})) Excute(s);
}

void SelfAttributeData::InitBabies() {
  if (!GameLogic::InGame()) return;
  LocalSave* save = LocalSave::InstanceIfExists();
  EntityHero* hero = BattleLogic::Self();
  if (save == nullptr || hero == nullptr) return;
  for (LocalSave::EquipOne* pet : save->Equip_get_equip_babies())
    hero->AddSkillBaby(pet->EquipID, SkillArgs{std::any(pet)});
}

void SelfAttributeData::ClearBattle() {
  for (EntityAttributeBase::ValueFloatBase* v : {&InGameGold, &InGameExp, &Up_Weapon, &Up_Hero, &Up_Armor, &Up_Pet, &Up_Ornament})
    *v = EntityAttributeBase::ValueFloatBase();
}

// --- Strings ---

bool SelfAttributeData::Excute(const std::string& type, int64_t value) {
  if (type == "Global_HarvestLevel") return true;
  EntityAttributeBase::ValueFloatBase* one = nullptr;
  if (type == "Global_InGameGold%") one = &InGameGold;
  if (type == "Global_InGameExp%") one = &InGameExp;
  if (type == "Global_UP_Weapon%") one = &Up_Weapon;
  if (type == "Global_UP_Hero%") one = &Up_Hero;
  if (type == "Global_UP_Armor%") one = &Up_Armor;
  if (type == "Global_UP_Pet%") one = &Up_Pet;
  if (type == "Global_UP_Ornament%") one = &Up_Ornament;
  if (one != nullptr) {
    one->UpdateValuePercent(value);
    return true;
  }
  if (type == "Global_UP_EquipAll%") {
    for (EntityAttributeBase::ValueFloatBase* v : {&Up_Weapon, &Up_Armor, &Up_Ornament, &Up_Pet}) v->UpdateValuePercent(value);
    return true;
  }
  return false;
}

bool SelfAttributeData::Excute(const MapGoods::GoodData& data) {
  if (Excute(data.goodType, data.value)) return true;
  return attribute.Excute(data);
}

void SelfAttributeData::Excute(const std::string& att) {
  const MapGoods::GoodData data = MapGoods::GetGoodData(att);
  if (Excute(data)) return;
  if (att.find("LevelUp:") != std::string::npos) levelups.push_back(att);
}

void SelfAttributeData::Attribute2LevelUp(EntityData& data) const {
  for (const std::string& s : levelups) data.ExcuteAttributes(s);
}

float SelfAttributeData::GetUpPercent(int32_t position) const {
  switch (position) {
    case kPositionHero: return Up_Hero.Value;
    case kPositionWeapon: return Up_Weapon.Value;
    case kPositionArmor: return Up_Armor.Value;
    case kPositionOrnament: return Up_Ornament.Value;
    case kPositionPet: return Up_Pet.Value;
    default: return 0.0f;
  }
}

// --- AdditionAttribute ---

void AdditionAttribute::UpdateAttribute(float value) {
  if (value > 0.0f) {
    list.push_back(value);
  } else {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == -value) {
        list.erase(it);
        break;
      }
    }
  }
  float keep = 1.0f;
  for (float v : list) keep *= 1.0f - v;
  pValue = list.empty() ? 0.0f : 1.0f - keep;
}
