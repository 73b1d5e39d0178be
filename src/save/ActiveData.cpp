/*
 * Fills the activity list on first use, one entry per difficulty in the activity table.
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

// A list that already has entries is left alone, so stored counts survive later calls.
void LocalSave::ActiveData::Init() {
  if (!list.empty()) return;
  const auto& types = LocalModelManager::Instance().ActivityModel().GetDifficults();
  for (size_t i = 0; i < types.size(); ++i) {
    ActiveOne one;
    one.Index = static_cast<int32_t>(i);
    // An empty slot in the table still gets an entry, with count 0, so that Index keeps matching
    // the table position.
    one.Count = types[i] ? types[i]->GetCount(0) : 0;
    list.push_back(one);
  }
  Refresh();
}
