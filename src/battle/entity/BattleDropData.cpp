/*
 * Builds drop records, sorts gold amounts into pick-up sizes and turns records into text for logs.
 * The payload is a std::any, so its readers test the stored type and fall back when it differs.
 */
#include "src/battle/entity/BattleDropData.h"

#include "src/core/SdkManager.h"
#include "src/save/LocalSave_Equip.h"

BattleDropData::BattleDropData(FoodType t, std::any d) {
  if (t == FoodType::eEquip) {
    type = t;
    data = std::move(d);
  } else if (t == FoodType::eGold) {
    type = t;
    data = std::move(d);
    // Needs data to be set first, because Amount reads it. For equipment childtype stays 0.
    childtype = static_cast<int32_t>(GoldChildType(Amount()));
  } else {
    SdkManager::Bugly_Report("GameData.BattleDropData",
                             "new BattleDropData type[" + std::string(Name(t)) + "] is error!");
  }
}

int32_t BattleDropData::Amount() const {
  // The stored type must be exactly int32_t; an amount kept as int64_t or float reads as 0, which
  // would make gold eGold01.
  if (const int32_t* amount = std::any_cast<int32_t>(&data)) return *amount;
  return 0;
}

FoodOneType BattleDropData::GoldChildType(int32_t amount) {
  // Zero and negative amounts land here too; 99 gives eGold02 and 100 gives eGold03.
  if (amount <= 9) return FoodOneType::eGold01;
  if (amount <= 99) return FoodOneType::eGold02;
  if (amount <= 999) return FoodOneType::eGold03;
  return FoodOneType::eGold04;
}

const char* BattleDropData::Name(FoodType t) {
  switch (t) {
    case FoodType::eHP: return "eHP";
    case FoodType::eGold: return "eGold";
    case FoodType::eExp: return "eExp";
    case FoodType::eEquip: return "eEquip";
  }
  return "?";
}

const char* BattleDropData::Name(FoodOneType t) {
  switch (t) {
    case FoodOneType::eNone: return "0";
    case FoodOneType::eHP0020: return "eHP0020";
    case FoodOneType::eGold01: return "eGold01";
    case FoodOneType::eGold02: return "eGold02";
    case FoodOneType::eGold03: return "eGold03";
    case FoodOneType::eGold04: return "eGold04";
    case FoodOneType::eExp01: return "eExp01";
    case FoodOneType::eExp02: return "eExp02";
  }
  // Reachable because childtype can be set from a plain integer outside the enum.
  return "?";
}

// Gold of 250 reads "FoodType:eGold FoodOneType:eGold03 data:250"; equipment shows its id and
// count instead.
std::string BattleDropData::ToString() const {
  std::string payload;
  if (const LocalSave::EquipOne* item = std::any_cast<LocalSave::EquipOne>(&data)) {
    payload = std::to_string(item->EquipID) + " x " + std::to_string(item->Count);
  } else {
    payload = std::to_string(Amount());
  }
  return std::string("FoodType:") + Name(type) + " FoodOneType:" + Name(ChildType()) + " data:" + payload;
}
