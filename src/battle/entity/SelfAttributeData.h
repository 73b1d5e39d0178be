// The hero's attribute set for a battle, built before it from everything the player owns: the selected
// hero's stats, the battle pass, the hero's own and the roster's attribute strings, the worn talent
// cards, equipment and artifact. It also keeps the run multipliers only the battle reads (in-battle gold
// and experience, the upgrade bonus of each equipment position) and the "LevelUp:" strings that become
// the hero's level-up list. The battle's instance is BattleLogic::SelfAttribute (kept for the app's life,
// cleared at each battle start); screens showing the hero's numbers build their own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/battle/entity/BattleLogic.h"
#include "src/tables/EntityAttributeBase.h"
#include "src/tables/models/MapGoods.h"

class EntityData;

class SelfAttributeData {
 public:
  // The full build from the save (the selected hero, battle pass, strings, cards, equipment, artifact).
  void Init();
  // The gear-free daily battle: base numbers, the battle pass, one extra skill when a card is worn.
  void InitNudeHero();
  // The trial hero: its base numbers only.
  void InitTestHero();
  // The worn pets onto the battle's hero; only while a battle runs.
  void InitBabies();
  // The seven run multipliers back to empty.
  void ClearBattle();
  // A run-multiplier key; true when it is one.
  bool Excute(const std::string& type, int64_t value);
  // One attribute string: a run multiplier, else the attribute set, else kept when it is "LevelUp:".
  void Excute(const std::string& att);
  // One parsed attribute: a run multiplier, else the attribute set.
  bool Excute(const MapGoods::GoodData& data);
  void InitCards();
  void InitEquipsAttribute();
  void InitArtifactAttribute();
  void ClearCards() { levelups.clear(); }
  void Attribute2LevelUp(EntityData& data) const;
  // The upgrade bonus of an equipment position (0.1 = +10 %); 0 for a position without one.
  float GetUpPercent(int32_t position) const;
  // A worn piece of equipment id at that level: each attribute scaled by its position's bonus and cut
  // toward zero, then its additional strings as they stand.
  void EquipWear(int32_t equipId, int32_t level);

  EntityAttributeBase attribute;
  std::vector<std::string> levelups;
  EntityAttributeBase::ValueFloatBase InGameGold;
  // Kept but not applied to experience beyond what reads it: the battle pass's string of the same name
  // goes to the attribute set, which has no such key.
  EntityAttributeBase::ValueFloatBase InGameExp;
  EntityAttributeBase::ValueFloatBase Up_Weapon;
  EntityAttributeBase::ValueFloatBase Up_Hero;
  EntityAttributeBase::ValueFloatBase Up_Armor;
  EntityAttributeBase::ValueFloatBase Up_Pet;
  EntityAttributeBase::ValueFloatBase Up_Ornament;

 private:
  void InitBase(int32_t heroId, int64_t hp, int64_t attack);
  void ApplyBattlePass();
};

// Chances stacked multiplicatively: Value is 1 minus the product of (1 - part) over the parts.
class AdditionAttribute {
 public:
  AdditionAttribute() = default;
  explicit AdditionAttribute(float value) { UpdateAttribute(value); }
  // A positive part is added; zero or a negative one removes the first part equal to -value.
  void UpdateAttribute(float value);
  float Value() const { return pValue; }

  float pValue = 0.0f;
  std::vector<float> list;
};
