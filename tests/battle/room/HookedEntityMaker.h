// A room builder's entity maker whose steps a test replaces one by one: a step left empty does what the
// maker it wraps does (the monsters' own unless the test hands another), so a test watches or stands in
// for just the step it is about.
#pragma once
#include <functional>
#include <string>

#include "src/battle/entity/monster/MonsterMapMaker.h"
#include "src/battle/room/MapCreator.h"

namespace room_test {

class HookedEntityMaker : public MapCreator::EntityMaker {
 public:
  explicit HookedEntityMaker(MapCreator::EntityMaker& base = MonsterMapMaker::Get()) : base_(&base) {}

  engine::GameObject* InstantiateEntity(const std::string& path, engine::Transform* parent) override {
    return instantiate ? instantiate(path, parent) : base_->InstantiateEntity(path, parent);
  }
  void InitEntity(EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType roomtype) override {
    if (init) init(entity, d, roomtype); else base_->InitEntity(entity, d, roomtype);
  }
  void SetEntityDivide(EntityBase& entity, MapCreator::RoomType roomtype) override {
    if (divide) divide(entity, roomtype); else base_->SetEntityDivide(entity, roomtype);
  }
  EntityMonsterBase* StartCall(EntityBase& entity) override { return call ? call(entity) : base_->StartCall(entity); }
  int32_t GetActiveEntityCount() override { return activeCount ? activeCount() : base_->GetActiveEntityCount(); }

  MapCreator::EntityMaker& Base() { return *base_; }
  void SetBase(MapCreator::EntityMaker& base) { base_ = &base; }

  std::function<engine::GameObject*(const std::string& path, engine::Transform* parent)> instantiate;
  std::function<void(EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType roomtype)> init;
  std::function<void(EntityBase& entity, MapCreator::RoomType roomtype)> divide;
  std::function<EntityMonsterBase*(EntityBase& entity)> call;
  std::function<int32_t()> activeCount;

 private:
  MapCreator::EntityMaker* base_;
};

// The builder's own neutral steps: a copy of the template, left as it is, and no enemy counted.
inline MapCreator::EntityMaker& NeutralMaker() {
  static MapCreator::EntityMaker neutral;
  return neutral;
}

}  // namespace room_test
