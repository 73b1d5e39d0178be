// The fixture of the other modes' screen tests, shared by ModeScreensTest.cpp and ModeGameOversTest.cpp:
// one file for all of the tests took too long to compile. The run's tower row is put back after each test.
// Each of the two files includes the game's headers it uses.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/battle/TowerChooseSkillUICtrl.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"

namespace mode_screens {

inline const std::vector<int32_t> kSix = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006};

template <typename T>
T* Only() {
  std::vector<T*> all = engine::Object::FindObjectsOfType<T>(true);
  return all.empty() ? nullptr : all.front();
}

}  // namespace mode_screens

class ModeScreensTest : public FlowWindowsTest {
 protected:
  void TearDown() override {
    if (row != nullptr) *row = saved;
    FlowWindowsTest::TearDown();
  }
  // The run's tower row, changed for one test and put back after it.
  Tower* TowerRow() {
    if (row == nullptr) {
      row = const_cast<Tower*>(Data().TowerData());
      if (row != nullptr) saved = *row;
    }
    return row;
  }
  static void Tap(engine::Component* c) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(engine::UiTestDriver::Click(PathOf(c->gameObject())));
    Seconds(0.4f);  // the icon's flight
  }
  static std::vector<int32_t> Slots(TowerChooseSkillUICtrl* c) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < c->PickCount(); ++i) out.push_back(c->listChoseSkill[static_cast<size_t>(i)]->skillID);
    return out;
  }
  static bool Covered(const engine::Ref<TowerSkillVO>& vo) { return vo->objCover->activeSelf(); }
  static bool Shown(const engine::Ref<ButtonCtrl>& b) { return b->gameObject()->activeInHierarchy(); }
  static int32_t ActiveCells(engine::RectTransform* content) {
    int32_t n = 0;
    for (int32_t i = 0; i < content->transform()->childCount(); ++i)
      n += content->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  template <typename T>
  T* OpenGameOver(int32_t mode, int32_t daily, int32_t layer, float gold) {
    GameOverModuleMediator::NewRun();
    Data().mMode = mode;
    Data().dailyID = daily;
    Data().layer = layer;
    Data().gold = gold;
    Data().mEquips.clear();
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
    return dynamic_cast<T*>(GameOverModuleMediator::mCurrentModeCtrl.get());
  }

  Tower* row = nullptr;
  Tower saved;
};
