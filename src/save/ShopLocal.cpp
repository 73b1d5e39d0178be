/*
 * Turns a gold tier from 0 to 2 into its hours and into the gold those hours are worth, both from
 * the same mTimes entry; any other tier gives 0.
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

using Type = LocalSave::EThreadWriteType;

int64_t LocalSave::ShopLocal::get_buy_golds(int32_t tier) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save || tier < 0 || tier > 2) return 0;
  // Widening the first factor makes the whole product 64-bit: a harvest of 50 and 3 hours give 50
  // * 3 * 60 = 9000.
  return int64_t{save->Card_GetHarvestGold()} * mTimes[tier] * 60;
}

int32_t LocalSave::ShopLocal::get_buy_hours(int32_t tier) { return tier >= 0 && tier <= 2 ? mTimes[tier] : 0; }

// No mark of its own: the version bump marks the main file.
void LocalSave::ShopLocal::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eLocal, true);
}
