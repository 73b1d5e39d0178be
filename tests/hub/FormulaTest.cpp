/*
 * Checks two save formulas against the shared game configuration: the defence ratio, and the gem
 * price of an amount of gold. The price is asked first without a save or gold tiers, then again
 * once the idle-gold table and a levelled harvest card give each gold pack its size, so that order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Files.h"
#include "src/save/Formula.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/tables/GameConfig.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class FormulaTest : public HubTest {};

TEST_F(FormulaTest, DefenceAndGoldPrice) {
  GameConfig::MapGood().StandardDefence = 0;
  // Zero over a zero standard must give 0, not NaN.
  EXPECT_FLOAT_EQ(Formula::GetDefence(0), 0.0f);
  GameConfig::MapGood().StandardDefence = 100;
  EXPECT_FLOAT_EQ(Formula::GetDefence(100), 100.0f / 300.0f);
  GameConfig::MapGood().StandardDefence = 0;

  hub_fixtures::LoadCoreTables();  // gold packs 101 to 103 at 10, 40 and 120 gems
  EXPECT_EQ(Formula::GetNeedDiamond(100), 0);  // no save, no gold tiers: reported, free of charge
  // The save's gold packs: level 1 of the idle-gold card gives 5 gold a minute, so 2400, 7200 and 21600.
  static ConfigAfkReward afk;
  afk.LoadFromTextAsset("ConfigAfkReward",
                        engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/tables/ConfigAfkReward.txt").value_or(""));
  LocalModelManager::Instance().AfkRewardModel().Init(afk);
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
  save->mCardData->mList[LocalSave::Card_GetHarvestID()].level = 1;
  struct Case {
    int64_t gold;
    int32_t gems;
  };
  // Between packs the price is linear: 4800 lies halfway from 2400 to 7200, so 10 + 30 / 2 = 25
  // gems. Above the last pack its rate goes on, 36000 / 21600 * 120 = 200, and 1 gold still costs
  // 1 gem.
  const Case cases[] = {{1200, 5}, {2400, 10}, {4800, 25}, {7200, 40}, {14400, 80}, {21600, 120}, {36000, 200}, {1, 1}};
  for (const Case& c : cases) EXPECT_EQ(Formula::GetNeedDiamond(c.gold), c.gems) << c.gold;
}

}  // namespace
