// The three small table models of the room builder: goods on room maps, drops and pick-ups, and water
// tiles. Built once each (init flag) by LocalModelManager.Init; rows are shared, read-only apart from
// their parsed attribute caches.
#pragma once
#include <cstdint>
#include <string_view>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/MapDrop.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/MapWater.h"

class ConfigMapGoods;
class ConfigMapDrop;
class ConfigMapWater;

class MapGoodsModel {
 public:
  void Init();
  void Init(const ConfigMapGoods& table);
  const MapGoods* GetBeanById(int32_t id) const { return FindBean(mList, &MapGoods::GoodID, id); }
  const BeanList<MapGoods>& GetAllBeans() const { return mList; }

 private:
  BeanList<MapGoods> mList;
  bool _init = false;
};

class MapDropModel {
 public:
  void Init();
  void Init(const ConfigMapDrop& table);
  const MapDrop* GetBeanById(int32_t id) const { return FindBean(mList, &MapDrop::GoodID, id); }
  const BeanList<MapDrop>& GetAllBeans() const { return mList; }

 private:
  BeanList<MapDrop> mList;
  bool _init = false;
};

class MapWaterModel {
 public:
  void Init();
  void Init(const ConfigMapWater& table);
  // The first row whose CheckID equals the key exactly.
  const MapWater* GetBeanById(std::string_view key) const { return FindBean(mList, &MapWater::CheckID, key); }
  const BeanList<MapWater>& GetAllBeans() const { return mList; }

 private:
  BeanList<MapWater> mList;
  bool _init = false;
};
