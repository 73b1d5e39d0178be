// A kind of drop or pick-up (a row of MapDropModel) with the attribute strings applied to whoever picks
// it up: an HP heart heals, an experience orb gives experience. Its parsed list is filled on first use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/MapGoods.h"

class MapDrop {
 public:
  int32_t GoodID = 0;
  std::string Notes;
  std::string DropSound;
  int32_t GetSound = 0;  // Sound id played when the drop is picked up
  std::vector<std::string> Values;  // attribute strings
  mutable std::vector<MapGoods::GoodData> list;

  void AddAttributes(int32_t goodID, const std::string& notes, const std::string& dropSound, int32_t getSound,
                     const std::string& values);
  static int32_t GetSymbol(const std::string& sign) { return MapGoods::GetSymbol(sign); }
  static void GetAttribute(EntityBase& entity, const MapGoods::GoodData& data) { MapGoods::GetAttribute(entity, data); }
  void DealGoodsData() const;
  void DeadGoods(EntityBase& entity) const;
  void GetGoods(EntityBase& entity) const;
};
