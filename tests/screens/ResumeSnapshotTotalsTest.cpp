// What a run gains after its room's clearing (the coins and experience the hero takes in once the door
// opens) is in the resume snapshot with the rest, so that a run cut off there comes back with the gold,
// level and experience bar it had.
#include <filesystem>

#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalSave_BattleIn.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

namespace fs = std::filesystem;

using ResumeSnapshotTotalsTest = BattleScreensInDataDirTest;

TEST_F(ResumeSnapshotTotalsTest, GoldAndExperienceTakenAfterTheClearingComeBackAfterARestart) {
  LocalSave::ResetForTest();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  StartBattle(GameMode::eLevel);
  Seconds(1.5f);  // the hero has landed in room 0: the run's snapshot is held
  ASSERT_NE(save->BattleIn(), nullptr);
  EntityHero* hero = BareHero(1);
  EntityData& numbers = *hero->m_EntityData;
  numbers.InitExp();
  // Gains that take the hero some levels up and part of the way into the next one, then gold: all of it
  // taken in after the room cleared, as the hero walks over the room's drops.
  for (int i = 0; i < 5; ++i) numbers.AddExp(7.0f);
  const float goldBefore = Data().GetGold();
  Data().AddGold(64.0f);
  Data().AddGold(18.0f);
  const int32_t level = numbers.GetLevel();
  const float exp = numbers.GetCurrentExp();
  ASSERT_GT(level, 1);
  ASSERT_GT(exp, 0.0f);

  // The process ends and starts again: the snapshot read from its file holds the same totals.
  ASSERT_TRUE(save->FlushAtQuit());
  LocalSave::ResetForTest();
  save = LocalSave::Instance();
  save->InitData();
  save->BattleIn_CheckInit();
  ASSERT_NE(save->BattleIn(), nullptr);
  EXPECT_FLOAT_EQ(save->BattleIn_GetGold(), goldBefore + 82.0f);
  EXPECT_EQ(save->BattleIn_GetLevel(), level);
  EXPECT_FLOAT_EQ(save->BattleIn_GetExp(), exp);
}

}  // namespace
