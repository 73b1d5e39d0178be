// One item a monster releases or a prize turns into: its kind (FoodType), the pick-up template id
// (FoodOneType) and its payload (a gold amount or an equipment item; 0 for orbs). Made by the drop rules
// and the combat helpers, scattered by the room, carried by the pick-ups.
#pragma once
#include <any>
#include <cstdint>

enum class FoodType : int32_t { eHP = 101, eGold = 102, eExp = 103, eEquip = 104 };
enum class FoodOneType : int32_t { eHP0020 = 1001, eExp01 = 3001, eExp02 = 3002 };

struct BattleDropData {
  FoodType type = FoodType::eHP;
  int32_t childtype = 0;
  std::any data;
};
