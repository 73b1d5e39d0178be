// The fixture tables of the heroes and pieces (a part of FixtureTables).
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

// Fills the hero and equipment models from fixture files named after their table classes. It runs
// after the progress and talent parts and before the drops, an order fixed in FixtureTables. The
// manager passed in must be the installed instance while this runs, for models that look others
// up. Another call would load a second copy of the tables, since LoadTable appends instead of
// looking for an earlier one.
void FixtureHeroTables(LocalModelManager& m) {
  m.HeroStatModel().Init(LoadTable<ConfigHeroStat>(TablePath("ConfigHeroStat")));
  m.HeroUpgradeModel().Init(LoadTable<ConfigHeroUpgrade>(TablePath("ConfigHeroUpgrade")));
  m.HeroAscendModel().Init(LoadTable<ConfigHeroAscend>(TablePath("ConfigHeroAscend")));
  m.EquipStatModel().Init(LoadTable<ConfigEquipStat>(TablePath("ConfigEquipStat")));
  m.EquipUpgradeModel().Init(LoadTable<ConfigEquipUpgrade>(TablePath("ConfigEquipUpgrade")));
  m.HeroRarityBonusModel().Init(LoadTable<ConfigHeroRarityBonus>(TablePath("ConfigHeroRarityBonus")));
}

}  // namespace save_test
