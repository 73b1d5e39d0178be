/*
 * Picks the tower rows around the current floor and moves the player one floor up. Both work from
 * CurrentFloorID, which counts on from 10010001, the ID that stands for row 0.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/TowerModels.h"

std::vector<const Tower*> LocalSave::TowerData::GetListTower() const {
  const auto& rows = LocalModelManager::Instance().TowerModel().GetAllBeans();
  const int64_t at = int64_t{CurrentFloorID} - 10010001;
  std::vector<const Tower*> result;
  // Floor 10010001 gives rows 0 to 2, floor 10010005 rows 2 to 6; the bounds check drops what lies
  // off either end.
  for (int64_t i = at - 2; i <= at + 2; ++i) {
    if (i >= 0 && i < static_cast<int64_t>(rows.size())) result.push_back(&rows[static_cast<size_t>(i)]);
  }
  return result;
}

void LocalSave::TowerData::UnlockNextFloor() {
  ++CurrentFloorID;
  // The floor is already raised here, and stays raised even when no save instance exists to tell.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    save->mAchievement()->CheckAchievement(achievementProp::CompleteTower, 1);
    save->mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::CompleteTower);
  }
  Refresh();
}
