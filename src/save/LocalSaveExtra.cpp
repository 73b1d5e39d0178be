/*
 * Holds small pieces of player progress and reports each saved change through Refresh. Room counts
 * are kept for one chapter at a time, so a query can discard those of another chapter. The guide
 * counter feeds the equipment drop checks, which also read other parts of LocalSave and answer
 * false when no save instance exists.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"

// Calling with a different chapter empties the list before the room is added. An existing room
// keeps its count, since try_emplace does not overwrite. Nothing is saved here.
void LocalSave::LocalSaveExtra::InitData(int32_t chapter, int32_t room) {
  if (chapter != stage) {
    list.clear();
    stage = chapter;
  }
  list.try_emplace(room, 0);
}

void LocalSave::LocalSaveExtra::AddLayerCount(int32_t chapter, int32_t room) {
  InitData(chapter, room);
  // The count works as a flag going from 0 to 1, so a second visit neither counts nor saves.
  if (list[room] == 0) {
    list[room] = 1;
    Refresh();
  }
}

int32_t LocalSave::LocalSaveExtra::GetLayerCount(int32_t chapter, int32_t room) {
  InitData(chapter, room);
  return list[room];
}

void LocalSave::LocalSaveExtra::AddEquipAllLayer() {
  ++guideequipalllayer;
  Refresh();
}

bool LocalSave::LocalSaveExtra::Get_Equip_Drop() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return false;
  // Any one of these three conditions opens drops, whatever the guide counter says.
  if (save->Card_GetRandomCount() >= GameConfig::GetEquipUnlockTalentLevel() || save->GetHaveEquips(true).size() > 1 ||
      save->Stage_GetCurrentChapter() > 1) {
    return true;
  }
  return guideequipalllayer >= GameConfig::GetEquipGuide_alllayer();
}

bool LocalSave::LocalSaveExtra::Get_EquipExp_Drop() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && Get_Equip_Drop() && save->Card_GetRandomCount() >= GameConfig::GetEquipExpUnlockTalentLevel();
}

void LocalSave::LocalSaveExtra::SetGuideBattleProcess(int32_t process) {
  guidebattleProcess = process;
  Refresh();
}

void LocalSave::LocalSaveExtra::SetEquipDropRate(int64_t rate) {
  EquipDropRate = rate;
  Refresh();
}

void LocalSave::LocalSaveExtra::SetRating(bool value) {
  alreadyRating = value;
  Refresh();
}

void LocalSave::LocalSaveExtra::InitTransID(uint32_t id) {
  // The id only moves up here: with 9 held, 7 is ignored and 12 is taken.
  if (id <= mTransID) return;
  mTransID = id;
  Refresh();
}

uint32_t LocalSave::LocalSaveExtra::GetTransID() {
  // Raised before it is returned, so after InitTransID(5) on a lower id the next call gives 6.
  ++mTransID;
  Refresh();
  return mTransID;
}

void LocalSave::LocalSaveExtra::Init() {
  LocalSave* save = LocalSave::InstanceIfExists();
  // The test against 2 avoids saving again once the value is in place.
  if (save && save->mStage()->TotalStageCleared > 0 && guidebattleProcess != 2) {
    guidebattleProcess = 2;
    Refresh();
  }
}
