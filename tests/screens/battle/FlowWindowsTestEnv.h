// Set-up of the battle flow windows' tests (skill choice, pause, revive, game over, rating): the battle
// screens' scene with a chapter battle running, a bare hero and the stand-ins reset. The steps are in
// FlowWindowsTestEnv.cpp.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/screens/BattleScreensTestSupport.h"

class FlowWindowsTest : public BattleScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The hero with a pool of the given skill ids, weight 1 each.
  EntityHero* PoolHero(const std::vector<int32_t>& pool, int32_t level = 2);
  template <typename T>
  static T* Ctrl(const std::string& panelPath) {
    engine::GameObject* o = engine::UiTestDriver::Find(panelPath);
    return o ? o->GetComponent<T>() : nullptr;
  }
  int basePause = 0;
};
