// One item a monster releases or a prize turns into: its kind (FoodType), the pick-up template id
// (FoodOneType) and its payload (a gold amount as int32_t, a LocalSave::EquipOne for equipment, the
// integer 0 for hearts and orbs). Made by the drop rules and the combat helpers, scattered by the room,
// carried by the pick-ups.
#pragma once
#include <any>
#include <cstdint>
#include <string>

enum class FoodType : int32_t { eHP = 101, eGold = 102, eExp = 103, eEquip = 104 };
enum class FoodOneType : int32_t {
  eNone = 0,
  eHP0020 = 1001,
  eGold01 = 2001,
  eGold02 = 2002,
  eGold03 = 2003,
  eGold04 = 2004,
  eExp01 = 3001,
  eExp02 = 3002
};

struct BattleDropData {
  BattleDropData() = default;
  // eGold: data is the amount and the child type follows it (up to 9, 10 to 99, 100 to 999, 1000 and
  // more); eEquip: data is the item. Any other type is reported and leaves the record empty.
  BattleDropData(FoodType type, std::any data);
  BattleDropData(FoodType type, FoodOneType childtype, std::any data) { Init(type, childtype, std::move(data)); }
  BattleDropData(FoodType type, int32_t childtype, std::any data)
      : type(type), childtype(childtype), data(std::move(data)) {}

  void Init(FoodType t, FoodOneType child, std::any d) {
    type = t;
    childtype = static_cast<int32_t>(child);
    data = std::move(d);
  }
  FoodOneType ChildType() const { return static_cast<FoodOneType>(childtype); }
  // The gold amount (or the 0 of hearts and orbs); 0 for any other payload.
  int32_t Amount() const;
  // "FoodType:{0} FoodOneType:{1} data:{2}".
  std::string ToString() const;

  static FoodOneType GoldChildType(int32_t amount);
  static const char* Name(FoodType type);
  static const char* Name(FoodOneType type);

  FoodType type = FoodType::eHP;
  int32_t childtype = 0;  // a FoodOneType value
  std::any data;
};
