/*
 * Copies the goods, drop and water rows of the loaded configuration into the models' own lists.
 * Each model's plain Init fetches its table from ConfigManager and hands it to the overload that
 * fills the list. When the table is absent nothing happens and the flag stays unset, so a later
 * call can still fill the model.
 */
#include "src/tables/models/MapModels.h"

#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"

void MapGoodsModel::Init() {
  if (const ConfigMapGoods* table = ConfigManager::Instance().configMapGoods.get()) Init(*table);
}

void MapGoodsModel::Init(const ConfigMapGoods& table) {
  // A second run would append each row again, so a filled model returns at once.
  if (_init) return;
  for (const ConfigMapGoodsRecord& record : table.GetAllConfig()) {
    MapGoods& goods = mList.emplace_back();
    goods.AddBasicAttributes(record.GoodID, record.Notes, record.GoodsType, record.Ground, record.DropSound,
                             record.GetSound, record.SizeX, record.SizeY, record.OffsetX, record.OffsetY);
    goods.AddAttributes(record.Args);
  }
  _init = true;
}

void MapDropModel::Init() {
  if (const ConfigMapDrop* table = ConfigManager::Instance().configMapDrop.get()) Init(*table);
}

void MapDropModel::Init(const ConfigMapDrop& table) {
  if (_init) return;
  for (const ConfigMapDropRecord& record : table.GetAllConfig()) {
    mList.emplace_back().AddAttributes(record.GoodID, record.Notes, record.DropSound, record.GetSound, record.Values);
  }
  _init = true;
}

void MapWaterModel::Init() {
  if (const ConfigMapWater* table = ConfigManager::Instance().configMapWater.get()) Init(*table);
}

void MapWaterModel::Init(const ConfigMapWater& table) {
  if (_init) return;
  for (const ConfigMapWaterRecord& record : table.GetAllConfig()) mList.emplace_back().AddAttributes(record.CheckID, record.WaterID);
  _init = true;
}
