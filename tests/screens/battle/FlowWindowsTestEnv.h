// Set-up of the battle flow windows' tests (skill choice, pause, revive, game over, rating): the battle
// screens' scene with a chapter battle running, a bare hero and the stand-ins reset.
#pragma once
#include <string>
#include <vector>

#include "src/core/GameLogic.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/MediatorBase.h"
#include "tests/screens/BattleScreensTestSupport.h"
#include "tests/screens/AdvertsForTest.h"

class FlowWindowsTest : public BattleScreensTest {
 protected:
  void SetUp() override {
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
  void TearDown() override {
    BattleScreensThin::ResetForTest();
    engine::AdvertService::ResetForTest();
    GameOverModuleMediator::ResetForTest();
    while (GameLogic::Paused()) GameLogic::SetPause(false);
    BattleScreensTest::TearDown();
  }
  // The hero with a pool of the given skill ids, weight 1 each.
  EntityHero* PoolHero(const std::vector<int32_t>& pool, int32_t level = 2) {
    EntityHero* hero = BareHero(level);
    hero->m_EntityData->MaxLevel = 10;
    hero->mSkillList.clear();
    for (int32_t id : pool) hero->mSkillList.push_back(Skill{id, 1, 0});
    hero->WeightAll = static_cast<int32_t>(pool.size());
    return hero;
  }
  template <typename T>
  static T* Ctrl(const std::string& panelPath) {
    engine::GameObject* o = engine::UiTestDriver::Find(panelPath);
    return o ? o->GetComponent<T>() : nullptr;
  }
  int basePause = 0;
};
