/*
 * Resolves a chest entry to its table row by ID on each call, so chapter, stages and reward come
 * from the table and not from the entry.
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

// Null when the table has no such row; BoxChapterData::Init uses that to find stale entries.
const BoxChapter* LocalSave::BoxChapterOne::data() const {
  return LocalModelManager::Instance().BoxChapterModel().GetBeanById(ID);
}

// An entry without a row reports chapter 0, and likewise 0 stages and no rewards, instead of
// failing.
int32_t LocalSave::BoxChapterOne::Chapter() const { return data() ? data()->Chapter : 0; }

int32_t LocalSave::BoxChapterOne::Stage() const { return data() ? data()->Stage : 0; }

int32_t LocalSave::BoxChapterOne::TotalStage() const { return data() ? data()->TotalStage : 0; }

std::vector<std::string> LocalSave::BoxChapterOne::Reward() const {
  return data() ? data()->Reward : std::vector<std::string>();
}
