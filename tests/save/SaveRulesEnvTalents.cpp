// The fixture tables of the activities, talents and idle rewards (a part of FixtureTables).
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

// Hands the activity, talent and idle reward models their tables, one load for each model, on the
// manager passed in.
void FixtureTalentsTables(LocalModelManager& m) {
  m.ActivityModel().Init(LoadTable<ConfigActivity>(TablePath("ConfigActivity")));
  m.TalentUpgradeModel().Init(LoadTable<ConfigTalentUpgrade>(TablePath("ConfigTalentUpgrade")));
  // TalentCardTest expects exact texts from this model: card 50 at level 3 gives HPMax% 5 + 2 ×
  // 1.5 = 8 and Attack 2 + 2 × 3 = 8, as level 1 adds no step.
  m.TalentStatModel().Init(LoadTable<ConfigTalentStat>(TablePath("ConfigTalentStat")));
  m.AfkRewardModel().Init(LoadTable<ConfigAfkReward>(TablePath("ConfigAfkReward")));
}

}  // namespace save_test
