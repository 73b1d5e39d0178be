// How the room builder's monsters, bosses, towers, split-offs and summons become entities: the request's
// flags and room type on the entity, its Init by id, the split-off and summon starts, and the registry's
// count of active enemies. One for the process, stateless; the per-battle registry hands it to its builder.
#pragma once
#include "src/battle/room/MapCreator.h"

class MonsterMapMaker : public MapCreator::EntityMaker {
 public:
  static MonsterMapMaker& Get();

  void InitEntity(EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType roomtype) override;
  void SetEntityDivide(EntityBase& entity, MapCreator::RoomType roomtype) override;
  EntityMonsterBase* StartCall(EntityBase& entity) override;
  int32_t GetActiveEntityCount() override;
};
