// The fixture tables of the artifacts, drops, chests and account levels (a part of FixtureTables).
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

// Loads the fixture text files for artifacts, drops, epic chests and account levels and hands each
// table to its model. FixtureTables calls it after the hero part, with the manager already
// installed as the current instance, so a model that consults another can find it. LoadTable keeps
// the tables for the whole run, which the models need because they go on reading the records.
void FixtureDropTables(LocalModelManager& m) {
  m.ArtifactModel().Init(LoadTable<ConfigArtifact>(TablePath("ConfigArtifact")));
  m.ArtifactUpgradeModel().Init(LoadTable<ConfigArtifactUpgrade>(TablePath("ConfigArtifactUpgrade")));
  m.DropModel().Init(LoadTable<ConfigDrop>(TablePath("ConfigDrop")));
  m.DropFakeModel().Init(LoadTable<ConfigDropFake>(TablePath("ConfigDropFake")));
  m.ChestEpicModel().Init(LoadTable<ConfigChestEpic>(TablePath("ConfigChestEpic")));
  m.AccountLevelModel().Init(LoadTable<ConfigAccountLevel>(TablePath("ConfigAccountLevel")));
}

}  // namespace save_test
