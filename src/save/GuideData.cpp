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

using BoxType = LocalSave::TimeBoxType;

bool LocalSave::GuideData::is_system_open(int32_t index) const {
  const uint64_t mask = static_cast<uint64_t>(mGameSystemMask);
  if (index < 0 || index >= 64 || (mask >> index) == 0) return false;
  return ((mask >> index) & 1) != 0;
}

void LocalSave::GuideData::check_diamondbox_first_open() {
  if (is_system_open(GAME_SYSTEM_DIAMONDBOX)) return;
  engine::Log::Info("check_diamondbox_first_open");
  mGameSystemMask += int64_t{1} << GAME_SYSTEM_DIAMONDBOX;
  Refresh();
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    const int64_t now = save->Now();
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondNormal, now);
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondLarge, now);
  }
}

void LocalSave::GuideData::SetGameSystemMask(int64_t mask) {
  mGameSystemMask = mask;
  Refresh();
}
