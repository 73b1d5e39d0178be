/*
 * Picks drops for the current chapter from a DropFake ladder whose position is kept between calls.
 * GetDropList has UpdateStage restart the ladder on a chapter change before stepping it.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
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

void LocalSave::FakeStageDrop::UpdateStage(int32_t chapter, int32_t row) {
  // Only one chapter is remembered, so going back to an earlier one starts its ladder afresh.
  if (chapter == stage) return;
  stage = chapter;
  count = 0;
  fakerid = row;
  Refresh();
}

std::vector<DropModel::DropData> LocalSave::FakeStageDrop::GetDropList() {
  const int32_t chapter = SaveLinks::Get().GetCurrentChapter();
  const int32_t start = LocalModelManager::Instance().ChapterStatModel().GetEquipDropID(chapter);
  // Leaving before UpdateStage keeps the stored position when the chapter has no start row.
  if (start == 0) return {};
  UpdateStage(chapter, start);
  const DropFake* row = StepDropFake(fakerid, count, "LocalSave_FakeStageDrop");
  Refresh();
  return row ? LocalModelManager::Instance().DropModel().GetDropList(row->DropID) : std::vector<DropModel::DropData>();
}
