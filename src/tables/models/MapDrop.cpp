/*
 * Fills in a drop and applies its attribute strings to an entity. GetGoods parses Values into list
 * if that is still empty, then DeadGoods applies the records; DeadGoods alone does not parse, so
 * before that it has no effect.
 */
#include "src/tables/models/MapDrop.h"

#include "src/tables/TableStrings.h"

void MapDrop::AddAttributes(int32_t goodID, const std::string& notes, const std::string& dropSound, int32_t getSound,
                            const std::string& values) {
  GoodID = goodID;
  Notes = notes;
  DropSound = dropSound;
  GetSound = getSound;
  Values = SplitList(values, ';');
}

void MapDrop::DealGoodsData() const {
  if (!list.empty()) return;
  for (const std::string& text : Values) list.push_back(MapGoods::GetGoodData(text));
}

void MapDrop::DeadGoods(EntityBase& entity) const {
  for (const MapGoods::GoodData& data : list) GetAttribute(entity, data);
}

void MapDrop::GetGoods(EntityBase& entity) const {
  if (list.empty()) DealGoodsData();
  DeadGoods(entity);
}
