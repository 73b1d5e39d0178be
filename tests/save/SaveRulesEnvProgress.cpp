// The fixture tables of the stages, chapters and tower (the first part of FixtureTables).
#include "tests/save/SaveFixtureTables.h"

#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/TowerModels.h"

namespace save_test {

// Fills the logic, chapter, chapter stat, chest and tower models of the manager it is given, each
// from its own table. The logic table is named by its full path under the content folder, while
// the others go through TablePath.
void FixtureProgressTables(LocalModelManager& m) {
  m.LogicModel().Init(LoadTable<ConfigLogic>(std::string(DORVELIN_CONTENT_DIR) + "/Configs/ConfigLogic.txt"));
  // The braces set every slot to null, so a chapter without a fixture table stays null.
  std::array<const ConfigChapter*, ChapterModel::kChapterCount> chapters{};
  // Chapter numbers start at 1 and slots at 0: ConfigChapter1 goes to slot 0, ConfigChapter3 to
  // slot 2. Only addresses are kept, so the loaded tables must outlive this loop.
  for (int n = 1; n <= 3; ++n) chapters[n - 1] = &LoadTable<ConfigChapter>(TablePath("ConfigChapter" + std::to_string(n)));
  m.ChapterModel().Init(chapters);
  m.ChapterStatModel().Init(LoadTable<ConfigChapterStat>(TablePath("ConfigChapterStat")));
  m.BoxChapterModel().Init(LoadTable<ConfigBoxChapter>(TablePath("ConfigBoxChapter")));
  m.TowerModel().Init(LoadTable<ConfigTower>(TablePath("ConfigTower")));
}

}  // namespace save_test
