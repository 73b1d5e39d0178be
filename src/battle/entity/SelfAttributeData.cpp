/*
 * Builds the selected hero's attributes for a battle out of the save: base numbers, battle pass,
 * cards, equipment and artifacts, each given as attribute strings. Excute sorts every string it
 * gets: the in-game and upgrade bonuses go to this object's own members, the rest to attribute,
 * and unhandled level-up strings are kept for later. Init makes the full build, while InitNudeHero
 * and InitTestHero leave equipment out. The upgrade bonuses must be in place before EquipWear uses
 * them.
 */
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

// The bare hero's table numbers (the trial and the gear-free battles); 0 for a hero without a row, reported.
int64_t BaseHp(const LocalSave::HeroOne* one) {
  if (one != nullptr && one->Data() != nullptr) return one->Data()->BaseHp;
  SdkManager::Bugly_Report("SelfAttributeData", Utils::FormatString("hero {0} has no HeroStat row", one ? one->HeroID : 0));
  return 0;
}

// Stays silent about a missing row, because BaseHp, called beside it, already reports the same
// hero.
int64_t BaseAttack(const LocalSave::HeroOne* one) {
  return one != nullptr && one->Data() != nullptr ? one->Data()->BaseAttack : 0;
}

}  // namespace

// --- Builds ---

void SelfAttributeData::InitBase(int32_t heroId, int64_t hp, int64_t attack) {
  // Starts from a fresh set, so building twice does not add the base numbers twice.
  attribute = EntityAttributeBase(heroId);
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
  if (one == nullptr || one->Data() == nullptr) {
    SdkManager::Bugly_Report("SelfAttributeData", one ? Utils::FormatString("hero {0} has no HeroStat row", one->HeroID)
                                                      : std::string("Init: no selected hero"));
    // Without a usable hero the set is left empty and the cards cleared, so numbers of an earlier
    // build do not live on; no gear is applied either.
    attribute = EntityAttributeBase();
    ClearCards();
    return;
  }
  InitBase(one->HeroID, one->Hp(), one->Attack());
  ApplyBattlePass();
  for (const std::string& s : one->SelfAttsAdd()) attribute.Excute(s);
  for (const std::string& s : save->GetAttributeAlls()) attribute.Excute(s);
  // Cards go before equipment: a card may raise an upgrade bonus, and EquipWear reads that bonus
  // at the moment it runs.
  InitCards();
  InitEquipsAttribute();
  InitArtifactAttribute();
}

void SelfAttributeData::InitNudeHero() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::HeroOne* one = save ? save->GetHero() : nullptr;
  InitBase(one ? one->HeroID : 0, BaseHp(one), BaseAttack(one));
  ApplyBattlePass();
  ClearCards();
  // Worn cards give no attributes of their own in this build. Any number of them, one or ten,
  // counts as a single extra skill.
  if (save != nullptr && !save->GetWearCards().empty()) Excute("ExtraSkill + 1");
}

void SelfAttributeData::InitTestHero() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::HeroOne* one = save ? save->GetTestHero() : nullptr;
  // Unlike the gear-free build, this one takes the test hero and applies neither the battle pass
  // nor the extra skill.
  InitBase(one ? one->HeroID : 0, BaseHp(one), BaseAttack(one));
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
  // The save walks the equipment and gets this object to write into.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->Equip_Attribute2(*this);
}

void SelfAttributeData::InitArtifactAttribute() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save != nullptr && save->mEquip() != nullptr) save->mEquip()->ArtifactWear(*this);
}

void SelfAttributeData::EquipWear(int32_t equipId, int32_t level) {
  const EquipStat* row = Models().EquipStatModel().GetBeanById(equipId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("SelfAttributeData", Utils::FormatString("EquipWear: no EquipStat row {0}", equipId));
    return;
  }
  const float up = GetUpPercent(row->Position);
  for (MapGoods::GoodData data : Models().EquipStatModel().GetEquipAttributes({equipId, level})) {
    // The bonus is a fraction, and the cast drops decimals: a value of 33 with a bonus of 0.5
    // gives 49. The sum runs in float, so values above about 16 million lose their last digits.
    data.value = static_cast<int64_t>(static_cast<float>(data.value) * (1.0f + up));
    Excute(data);
  }
  // These additional attributes are applied as they are, without the position's bonus.
  for (const std::string& s : Models().EquipStatModel().GetEquipAddAttributes({equipId, level})) Excute(s);
}

void SelfAttributeData::InitBabies() {
  if (!GameLogic::InGame()) return;
  LocalSave* save = LocalSave::InstanceIfExists();
  EntityHero* hero = BattleLogic::Self();
  if (save == nullptr || hero == nullptr) return;
  // The skill argument holds the pointer to the save's record, not a copy, so the record must stay
  // alive as long as the skill reads it.
  for (LocalSave::EquipOne* pet : save->Equip_get_equip_babies())
    hero->AddSkillBaby(pet->EquipID, SkillArgs{std::any(pet)});
}

void SelfAttributeData::ClearBattle() {
  for (EntityAttributeBase::ValueFloatBase* v : {&InGameGold, &InGameExp, &Up_Weapon, &Up_Hero, &Up_Armor, &Up_Pet, &Up_Ornament})
    *v = EntityAttributeBase::ValueFloatBase();
}

// --- Strings ---

bool SelfAttributeData::Excute(const std::string& type, int64_t value) {
  // Reported as handled though nothing is stored, which keeps it from being passed on to
  // attribute.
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
    // The hero bonus is left out, as it has its own string.
    for (EntityAttributeBase::ValueFloatBase* v : {&Up_Weapon, &Up_Armor, &Up_Ornament, &Up_Pet}) v->UpdateValuePercent(value);
    return true;
  }
  return false;
}

bool SelfAttributeData::Excute(const MapGoods::GoodData& data) {
  // Own names are tried first; attribute sees only what this object does not take. False means
  // that neither knew the type.
  if (Excute(data.goodType, data.value)) return true;
  return attribute.Excute(data);
}

void SelfAttributeData::Excute(const std::string& att) {
  const MapGoods::GoodData data = MapGoods::GetGoodData(att);
  if (Excute(data)) return;
  // The raw string is kept, since it takes effect only when Attribute2LevelUp hands it to the
  // entity data. Other strings that nobody handled are dropped here without a report.
  if (att.find("LevelUp:") != std::string::npos) levelups.push_back(att);
}

void SelfAttributeData::Attribute2LevelUp(EntityData& data) const {
  // The list is not emptied, so every call applies the same strings again.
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
      // A negative value takes back one earlier entry of exactly the same size, and only the first
      // if there are several. A value that was never added changes nothing.
      if (*it == -value) {
        list.erase(it);
        break;
      }
    }
  }
  // The parts combine by what each leaves over: 0.2 and 0.5 leave 0.8 × 0.5 = 0.4, so pValue is
  // 0.6. Working from the list each time lets an entry of 1 be removed again, which dividing it
  // out of the product could not do.
  float keep = 1.0f;
  for (float v : list) keep *= 1.0f - v;
  pValue = list.empty() ? 0.0f : 1.0f - keep;
}
