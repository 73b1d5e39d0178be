#include "tests/screens/battle/FlowWindowsTestEnv.h"

#include "engine/platform/AdvertService.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/GameEnums.h"

void FlowWindowsTest::SetUp() {
  BattleScreensTest::SetUp();
  Registries::Game().Fill({RegisterScreensMain});
  InstallBattlePageLinks();
  BattleScreensThin::ResetForTest();
  engine::AdvertService::ResetForTest();
  GameOverModuleMediator::ResetForTest();
  StartBattle(GameMode::eLevel);
  GameLogic::SetInGame(true);
  basePause = GameLogic::Paused() ? 1 : 0;
}

void FlowWindowsTest::TearDown() {
  BattleScreensThin::ResetForTest();
  engine::AdvertService::ResetForTest();
  GameOverModuleMediator::ResetForTest();
  while (GameLogic::Paused()) GameLogic::SetPause(false);
  BattleScreensTest::TearDown();
}

EntityHero* FlowWindowsTest::PoolHero(const std::vector<int32_t>& pool, int32_t level) {
  EntityHero* hero = BareHero(level);
  hero->m_EntityData->MaxLevel = 10;
  hero->mSkillList.clear();
  for (int32_t id : pool) hero->mSkillList.push_back(Skill{id, 1, 0});
  // WeightAll has to match the sum of the weights: three ids of weight 1 give 3.
  hero->WeightAll = static_cast<int32_t>(pool.size());
  return hero;
}
