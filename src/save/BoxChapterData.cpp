/*
 * Keeps one saved entry per chest row of the chapter chest table and answers which chests of a
 * chapter are open. Init matches the entries to the table; the other methods then search that list
 * by ID or by the chapter that each entry looks up in its row.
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

void LocalSave::BoxChapterData::Init() {
  const auto& rows = LocalModelManager::Instance().BoxChapterModel().GetAllBeans();
  bool added = false;
  for (const BoxChapter& row : rows) {
    // Entries are matched by ID, so a chest already in the save keeps its IsOpen flag and only
    // rows not yet known get a new entry.
    const bool have = std::any_of(listBoxes.begin(), listBoxes.end(), [&](const BoxChapterOne& one) { return one.ID == row.ID; });
    if (!have) {
      BoxChapterOne one;
      one.ID = row.ID;
      listBoxes.push_back(one);
      added = true;
    }
  }
  // By now every row has an entry, so a longer list means that leftovers are present.
  if (listBoxes.size() > rows.size()) {
    // A chest the table no longer has cannot be claimed: its entry goes.
    std::erase_if(listBoxes, [](const BoxChapterOne& one) { return one.data() == nullptr; });
  }
  if (added) Refresh();
}

// The pointers refer to the record's own entries; do not hold them across Init, which can add or
// erase entries.
std::vector<LocalSave::BoxChapterOne*> LocalSave::BoxChapterData::GetListBoxByChapter(int32_t chapter) {
  std::vector<BoxChapterOne*> result;
  for (BoxChapterOne& one : listBoxes) {
    if (one.Chapter() == chapter) result.push_back(&one);
  }
  return result;
}

// The open flag is saved before the reward is handed back. An unknown id changes nothing and gives
// an empty list.
std::vector<std::string> LocalSave::BoxChapterData::OpenBoxChapter(int32_t id) {
  for (BoxChapterOne& one : listBoxes) {
    if (one.ID != id) continue;
    one.IsOpen = true;
    Refresh();
    return one.Reward();
  }
  return {};
}

// Also true for a chapter without chests, since no closed one is found.
bool LocalSave::BoxChapterData::IsOpenAllBoxChapter(int32_t chapter) const {
  return std::none_of(listBoxes.begin(), listBoxes.end(),
                      [&](const BoxChapterOne& one) { return !one.IsOpen && one.Chapter() == chapter; });
}
