// One attribute record that an effect puts on its owner while a condition holds (low HP, standing
// still, a while after entering a room): applied at most once at a time, taken off only when applied,
// and taken off by the effect's uninstall, so nothing it gave outlives it.
#pragma once

#include "src/tables/models/MapGoods.h"

class EntityBase;

class SkillAttributeHolder {
 public:
  void Init(EntityBase* owner, const MapGoods::GoodData& data) {
    mOwner = owner;
    mData = data;
  }
  const MapGoods::GoodData& Data() const { return mData; }
  bool Applied() const { return mApplied; }
  // True when the owner changed.
  bool Apply();
  bool TakeOff();

 private:
  EntityBase* mOwner = nullptr;
  MapGoods::GoodData mData;
  bool mApplied = false;
};
