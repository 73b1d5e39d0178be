// The analytics of the player's progress: the user properties counted from the save, and the user
// properties event before log-in.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "tests/online/AnalyticsCatalogueTest.h"

namespace {

using json = test_json::Json;
using namespace analytics_sink;

TEST_F(AnalyticsCatalogueTest, UserPropertiesCountScrollsSoulStonesGearAndHeroes) {
  LocalModelManager::Instance().Init();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->mEquip()->list.clear();
  LocalSave::EquipOne scroll;
  scroll.EquipID = 30101;
  scroll.Count = 12;
  save->mEquip()->list["s"] = scroll;
  auto props = AnalyticsManager::GetProps();
  std::map<std::string, std::string> byName(props.begin(), props.end());
  EXPECT_EQ(byName["scroll"], "12");
  EXPECT_EQ(byName["soulstone"], "0");
  EXPECT_EQ(byName["gear"], "0");
  EXPECT_EQ(props.size(), 9u);
  EXPECT_EQ(props[0].first, "gold");
  EXPECT_EQ(props[7].first, "playfabid");

  // Before log-in "user_props" has eight parameters and no player id.
  AnalyticsManager::SetUserProperties();
  std::vector<json> events;
  for (const json& e : TakeSink())
    if (e.contains("event")) events.push_back(e);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "user_props");
  EXPECT_EQ(events[0]["params"].size(), 8u);
  EXPECT_FALSE(events[0]["params"].contains("playfabid"));
}

}  // namespace
