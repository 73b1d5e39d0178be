// The obstacle class of one room cell, which its goods give it; goods objects keep one of their own.
#pragma once
#include <cstdint>

// One cell's record: the obstacle class its goods give it.
class TMXGoodsData {
 public:
  enum class TMXGoodsType : int32_t {
    None = 0, Obstacle_Stone = 1, Obstacle_Fence = 2, Obstacle_Water = 101,
    Food_HP_OneGrid = 301, Food_Gold_1 = 303, Food_Exp_1 = 304, Food_Exp_10 = 305,
  };
  enum class TMXGoodsParentType : int32_t {
    None = 0, Obstacle_GroundUp = 1, Obstacle_GroundDown = 2, Through_Trap = 3, Food = 4, Equip = 5,
  };

  void Init(int32_t typeid_);
  bool IsEmpty() const {
    return ParentType != TMXGoodsParentType::Obstacle_GroundUp && ParentType != TMXGoodsParentType::Obstacle_GroundDown;
  }

  TMXGoodsType Type = TMXGoodsType::None;
  TMXGoodsParentType ParentType = TMXGoodsParentType::None;
  int32_t TypeId = 0;
  int32_t GoodsID = 0;
  int32_t x = 0;
  int32_t y = 0;
};
