/*
 * Draws equipment drops from a sequence tied to the current chapter: GetRandom first brings the
 * chapter up to date, then steps the sequence with the stored drop id and count, and takes the
 * first drop of the row it gets.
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

int32_t LocalSave::BoxDropEquip::OnGetDropID(int32_t chapter) const {
  const ChestEpic* row = LocalModelManager::Instance().ChestEpicModel().GetBeanById(chapter);
  return row ? row->SingleDrop : 0;
}

// A chapter change restarts the count at 0 and picks that chapter's drop id; the same chapter
// leaves both untouched. Without a save object, chapter 1 is assumed.
void LocalSave::BoxDropEquip::UpdateStage() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t chapter = save ? save->Stage_GetCurrentChapter() : 1;
  if (chapter == stage) return;
  stage = chapter;
  count = 0;
  dropid = OnGetDropID(chapter);
  Refresh();
}

DropModel::DropData LocalSave::BoxDropEquip::GetRandom() {
  UpdateStage();
  const DropFake* row = StepDropFake(dropid, count, "LocalSave_BoxDropEquip");
  Refresh();
  // No row, like an empty drop list below, yields a default DropData, so callers must expect an
  // empty result.
  if (!row) return {};
  auto drops = LocalModelManager::Instance().DropModel().GetDropList(row->DropID);
  return drops.empty() ? DropModel::DropData() : drops.front();
}
