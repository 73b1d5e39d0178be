/*
 * Connects the run's map slots to the room builder of the current battle. CreateMap goes through
 * BuilderForRoom, which may make the builder, while the two goods slots go through Builder, which
 * only finds an existing one. Goods asked for before the first room are therefore dropped without
 * a builder being made.
 */
#include "src/battle/run/RoomBuilderRunLinks.h"

#include "engine/scene/Transform.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RunLinks.h"
#include "src/battle/run/RunMaps.h"
#include "src/core/GameLogic.h"

namespace {

// The builder of the running battle; none when no battle has built a room yet.
MapCreator* Builder() {
  // HasMapCreator is asked first because MapCreatorCtrl would make the builder, and a mere lookup
  // must not do that.
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasMapCreator() ? release->MapCreatorCtrl() : nullptr;
}

// The builder of the running battle, made on the first room.
MapCreator* BuilderForRoom() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorCtrl() : nullptr;
}

}  // namespace

void InstallRoomBuilderRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.CreateMap = [](RoomControlBase* ctrl, int32_t roomId, int32_t resourcesId, const std::string& tmxId) {
    MapCreator* creator = BuilderForRoom();
    if (creator == nullptr) return;
    MapCreator::Transfer t;
    t.roomctrl = ctrl;
    // GoodsParent and TileEditorParent create their child objects on first demand, so the builder
    // gets real parents whenever there is a controller.
    t.GoodsParent = ctrl != nullptr ? ctrl->GoodsParent() : nullptr;
    t.TileEditorParent = ctrl != nullptr ? ctrl->TileEditorParent() : nullptr;
    t.roomid = roomId;
    t.resourcesid = resourcesId;
    t.tmxid = tmxId;
    t.context = RunMaps::Context();
    creator->CreateMap(t);
  };
  run.CreateOneGoods = [](int32_t goodId, int32_t x, int32_t y) {
    if (MapCreator* creator = Builder()) creator->CreateOneGoods(goodId, x, y);
  };
  run.CreateGoodExtra = [](int32_t goodId, int32_t x, int32_t y) {
    if (MapCreator* creator = Builder()) creator->CreateGoodExtra(goodId, x, y);
  };
}
