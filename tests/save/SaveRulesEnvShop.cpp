// The fixture tables of the shop, the personal offers and the funding passes (a part of FixtureTables).
#include "tests/save/SaveFixtureTables.h"

#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/TowerModels.h"

namespace save_test {

// Fills the shop, offer and funding models of the manager it is given. Most tables are loaded by
// name through TablePath, but the personal offers come ready from PersonalOfferTable.
void FixtureShopTables(LocalModelManager& m) {
  m.ShopModel().Init(LoadTable<ConfigShop>(TablePath("ConfigShop")));
  m.ShopDailyModel().Init(LoadTable<ConfigShopDaily>(TablePath("ConfigShopDaily")));
  // ShopDailyTest asks this model when a tab is next redrawn: for tab 2 on a Tuesday it expects
  // the coming Monday, six days on, so changed rows here can move those times.
  m.ShopDailyRefreshModel().Init(LoadTable<ConfigShopDailyRefresh>(TablePath("ConfigShopDailyRefresh")));
  m.PersonalOfferModel().Init(PersonalOfferTable());
  // The two funding models take their table through InitData, not Init as the models above do.
  m.GemFundingModel().InitData(LoadTable<ConfigGemFunding>(TablePath("ConfigGemFunding")));
  m.ShardFundingModel().InitData(LoadTable<ConfigShardFunding>(TablePath("ConfigShardFunding")));
}

}  // namespace save_test
