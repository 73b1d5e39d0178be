// The per-battle registry's room builder, made on the first room and freed with the battle: the battle's
// current builder while it lives, making its entities through the monsters' maker.
#include "src/battle/entity/monster/MonsterMapMaker.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"

MapCreator* ReleaseManager::MapCreatorCtrl() {
  if (!mMapCreator) {
    mMapCreator.reset(new MapCreator());
    mMapCreator->SetEntityMaker(&MonsterMapMaker::Get());
    MapCreator::SetCurrent(mMapCreator.get());
  }
  return mMapCreator.get();
}

void ReleaseManager::DeinitMapCreator() {
  if (mMapCreator) mMapCreator->Deinit();
}

void ReleaseManager::MapCreatorDelete::operator()(MapCreator* creator) const { delete creator; }
