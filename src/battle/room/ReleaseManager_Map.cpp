// The per-battle registry's room builder, made on the first room and freed with the battle.
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"

MapCreator* ReleaseManager::MapCreatorCtrl() {
  if (!mMapCreator) mMapCreator.reset(new MapCreator());
  return mMapCreator.get();
}

void ReleaseManager::DeinitMapCreator() {
  if (mMapCreator) mMapCreator->Deinit();
}

void ReleaseManager::MapCreatorDelete::operator()(MapCreator* creator) const { delete creator; }
