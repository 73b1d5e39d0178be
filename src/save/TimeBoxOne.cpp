/*
 * Adds a change to a chest's count and caps gains at maxcount unless over is set. With maxcount 1,
 * a sum of 3 is stored as 1, or as 3 with over.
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

void LocalSave::TimeBoxOne::UpdateCount(int32_t change, bool over) {
  count = AddToCounter(count, change, "Modify_TimeBoxCount");
  if (change > 0 && !over) count = std::clamp(count, 0, maxcount);
}
