/*
 * Turns the room builder's requests into set-up entities and starts split-offs and summons,
 * keeping no state of its own.
 */
#include "src/battle/entity/monster/MonsterMapMaker.h"

#include "engine/scene/Transform.h"

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"

MonsterMapMaker& MonsterMapMaker::Get() {
  static MonsterMapMaker maker;
  return maker;
}

// The flags, parent and room type go on before Init, so its steps can already read them.
void MonsterMapMaker::InitEntity(EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType roomtype) {
  entity.m_bElite = d.m_bElite;
  entity.bDivide = d.bDivide;
  entity.bCall = d.bCall;
  if (auto* call = dynamic_cast<EntityCallBase*>(&entity); call != nullptr && d.parent != nullptr) call->SetParent(d.parent);
  entity.SetRoomType(static_cast<int32_t>(roomtype));
  entity.Init(d.entityid);
}

void MonsterMapMaker::SetEntityDivide(EntityBase& entity, MapCreator::RoomType roomtype) {
  entity.SetEntityDivide(static_cast<int32_t>(roomtype));
}

// An entity that is not a monster is left unstarted and gives null, which the caller must expect.
EntityMonsterBase* MonsterMapMaker::StartCall(EntityBase& entity) {
  auto* monster = dynamic_cast<EntityMonsterBase*>(&entity);
  if (monster != nullptr) monster->StartCall();
  return monster;
}

// Without a registry the count is 0.
int32_t MonsterMapMaker::GetActiveEntityCount() {
  EntityManager* registry = BattleLogic::Registry();
  return registry != nullptr ? registry->GetActiveEntityCount() : 0;
}
