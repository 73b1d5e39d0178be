#include "src/battle/entity/monster/MonsterRunLinks.h"

#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/RunLinks.h"
#include "src/core/GameLogic.h"

namespace {

EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

RoomGenerateBase* Generator() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Mode()->RoomGenerate : nullptr;
}

}  // namespace

void InstallMonsterRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.GetActiveEntityCount = [] {
    EntityManager* registry = Registry();
    return registry != nullptr ? registry->GetActiveEntityCount() : 0;
  };
  run.MonstersClear = [] {
    if (EntityManager* registry = Registry()) registry->MonstersClear();
  };

  MapCreator::Links& builder = MapCreator::GetLinks();
  builder.InitEntity = [](EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType roomtype) {
    entity.m_bElite = d.m_bElite;
    entity.bDivide = d.bDivide;
    entity.bCall = d.bCall;
    if (auto* call = dynamic_cast<EntityCallBase*>(&entity); call != nullptr && d.parent != nullptr) call->SetParent(d.parent);
    entity.SetRoomType(static_cast<int32_t>(roomtype));
    entity.Init(d.entityid);
  };
  builder.SetEntityDivide = [](EntityBase& entity, MapCreator::RoomType roomtype) {
    entity.SetEntityDivide(static_cast<int32_t>(roomtype));
  };
  builder.StartCall = [](EntityBase& entity) -> EntityMonsterBase* {
    auto* monster = dynamic_cast<EntityMonsterBase*>(&entity);
    if (monster != nullptr) monster->StartCall();
    return monster;
  };
  builder.GetActiveEntityCount = [] {
    EntityManager* registry = Registry();
    return registry != nullptr ? registry->GetActiveEntityCount() : 0;
  };
}
