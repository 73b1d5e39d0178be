// The level-up skill choice's tests: the flow windows' battle with the choice opened by type, its reels
// watched and clicked, and the pool of skills the hero draws from. Shared by ChooseSkillTest.cpp and
// ChooseSkillTestOffers.cpp.
#pragma once
#include <gtest/gtest.h>

#include <set>

#include <algorithm>

#include "engine/scene/Object.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/battle/ChooseSkillUICtrl.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace choose_skill_test {

using engine::UiTestDriver;

inline const std::vector<int32_t> kPool = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006,
                                    1000007, 1000008, 1000009, 1000010, 1000011, 1000201};

class ChooseSkillTest : public FlowWindowsTest {
 protected:
  ChooseSkillUICtrl* Open(int32_t type, int32_t earnedAt = 0) {
    ChooseSkillProxy::Register(type, earnedAt);
    WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
    return engine::Object::FindObjectOfType<ChooseSkillUICtrl>();
  }
  static bool Spinning(ChooseSkillUICtrl* c, int32_t reel) {
    for (int32_t i = 0; i < 3; ++i) {
      ChooseSkillOneCtrl* one = c->chooseones[static_cast<size_t>(3 * reel + i)].get();
      if (one->bStart || one->bLast) return true;
    }
    return false;
  }
  static void ClickReel(ChooseSkillUICtrl* c, int32_t reel) {
    UiTestDriver::Click(PathOf(c->skillbutton[static_cast<size_t>(reel)]->gameObject()));
  }
  // Runs frames until the spin has ended and the reels have settled.
  static void Settle() { UiTestDriver::Frames(150); }
};

}  // namespace choose_skill_test
