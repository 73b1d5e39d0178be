/*
 * Keeps one map reader for the whole program and gives it fresh path data on each lookup. HaveTmx
 * and GetRoomHeight go through Maps, which rebuilds the context first, so an answer follows the
 * run's present mode, chapter and room.
 */
#include "src/battle/run/RunMaps.h"

#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterStatModel.h"

namespace {
RoomMapFormat& Held() {
  static RoomMapFormat maps;
  return maps;
}
}  // namespace

MapPathContext RunMaps::Context() {
  BattleModuleData& data = *BattleLinks::Get().BattleData();
  MapPathContext context;
  context.mode = data.GetMode();
  context.chapter = data.Level_CurrentChapter();
  context.tiledID = LocalModelManager::Instance().ChapterStatModel().GetBeanByChapter(context.chapter).TiledID;
  // An activeid without a row leaves difficult at its default.
  if (const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(data.activeid)) {
    context.difficult = row->Difficult;
  }
  context.dailyID = data.dailyID;
  context.mainChallenge = data.Challenge_ismainchallenge();
  if (ReleaseManager* release = GameLogic::Release()) context.roomID = release->Mode()->GetCurrentRoomID();
  return context;
}

RoomMapFormat& RunMaps::Maps() {
  RoomMapFormat& maps = Held();
  // Callers share this object, so a later call changes the context behind a reference already
  // held.
  maps.SetContext(Context());
  return maps;
}

bool RunMaps::HaveTmx(const std::string& tmxid) { return Maps().HaveTmx(tmxid); }

int32_t RunMaps::GetRoomHeight(const std::string& tmxid) { return Maps().GetRoomHeight("GetRoomHeight", tmxid); }

// Goes to Held directly, so it needs no battle data.
void RunMaps::Clear() { Held().ClearCache(); }
