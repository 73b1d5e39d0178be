// Which sprite a water cell is drawn with, from its neighbourhood and the MapWater rules.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

class WaterTilingTest : public HubTest {};

// A key lists the 3x3 cells from the top row down, each row from left to right, with 1 for water.
// Cells beyond the picture's edge count as 0.
TEST_F(WaterTilingTest, KeysReadTheNeighbourhoodRowByRow) {
  RoomGrids grids = room_test::GridsOf({"~~.", "~..", "..~"}, 0, 2);
  GridQueries q(grids);
  WaterAutoTiling water({{"_________", {7}}});
  EXPECT_EQ(water.water_checkround(q, 0, 0), 7);
  // The top-left corner: "0" for the whole row above and the column to the left.
  EXPECT_EQ(WaterAutoTiling::KeyOf(water.waterchecks), "000011010");
  // This cell is not water itself, so the middle digit is 0: the key takes the centre from the
  // grid too.
  water.water_checkround(q, 1, 1);
  EXPECT_EQ(WaterAutoTiling::KeyOf(water.waterchecks), "110100001");
}

TEST_F(WaterTilingTest, AnExactRowWinsOverAnEarlierPattern) {
  // In a rule '_' fits either digit. The row with the ten-character id shows that 1501 is the
  // fallback, since its only rule names 1540.
  const struct {
    const char* name;
    std::vector<WaterAutoTiling::Rule> rules;
    int32_t sprite;
    bool reported;
  } cases[] = {
      {"exact row", {{"_0_010_0_", {1514}}, {"000010000", {1520}}}, 1520, false},
      {"first pattern", {{"_1_010_1_", {1513}}, {"_0_010_0_", {1514}}, {"_0_0_0_0_", {1530}}}, 1514, false},
      {"no row", {{"111111111", {1501}}}, 1501, true},
      {"longer id never matches", {{"000010000_", {1540}}}, 1501, true},
      {"empty sprite list is skipped", {{"000010000", {}}, {"_________", {1550}}}, 1550, false},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so that an error from an earlier one cannot count here.
    engine::LogCapture log;
    WaterAutoTiling water(c.rules);
    EXPECT_EQ(water.checkwaterid("000010000"), c.sprite) << c.name;
    EXPECT_EQ(log.Contains("000010000 is check error."), c.reported) << c.name;
  }
  EXPECT_EQ(WaterAutoTiling::SpriteName(1501), "water1501");
}

TEST_F(WaterTilingTest, ASpriteIsDrawnFromTheRowsList) {
  WaterAutoTiling water({{"111111111", {1501, 1502, 1503}}});
  // The scripted draw is used as a zero-based index: 2 picks the third sprite.
  tables_test::ScriptedDraws draws({2});
  EXPECT_EQ(water.checkwaterid("111111111"), 1503);
}

// Every neighbourhood of a water cell has a shipped rule and a sprite in the map atlas.
TEST_F(WaterTilingTest, TheShippedRulesCoverEveryWaterNeighbourhood) {
  tables_test::LoadShippedTables();
  const WaterAutoTiling water = WaterAutoTiling::FromTable();
  engine::LogCapture log;
  // Eight neighbours give 2^8 = 256 cases. The centre stays water and uses up no bit, because bit
  // advances in the else branch alone; bits = 1, for example, sets just checks[0][0].
  for (int bits = 0; bits < 256; ++bits) {
    WaterAutoTiling::Checks checks = {};
    int bit = 0;
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1) checks[i][j] = true;
        else checks[i][j] = (bits >> bit++) & 1;
      }
    }
    (void)water.GetWaterID(checks);
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
