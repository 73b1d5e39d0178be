// The fixture tables of the quests, the login calendar, the daily modes and the endless steps (the last
// part of FixtureTables).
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

// Loads one table for each quest, login and endless model and hands it to that model's Init on the
// manager passed in. No step reads a model filled by an earlier one, and nothing is returned, so a
// caller sees the result only through the manager.
void FixtureQuestTables(LocalModelManager& m) {
  // The template argument sets the type the table is read as and the string picks which table is
  // read. The two are given separately, so a new line has to change both.
  m.QuestModel().Init(LoadTable<ConfigQuest>(TablePath("ConfigQuest")));
  m.QuestRewardModel().Init(LoadTable<ConfigQuestReward>(TablePath("ConfigQuestReward")));
  m.DailyLoginRewardModel().Init(LoadTable<ConfigDailyLoginReward>(TablePath("ConfigDailyLoginReward")));
  m.DailyTypeModel().Init(LoadTable<ConfigDailyType>(TablePath("ConfigDailyType")));
  m.EndlessRewardModel().Init(LoadTable<ConfigEndlessReward>(TablePath("ConfigEndlessReward")));
}

}  // namespace save_test
