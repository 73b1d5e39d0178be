// The chest wheel: its argument's faults, the back key before a spin, the hero's extra spins with the last
// kind reported, and a hit that costs 30 % of the maximum HP once.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/screens/battle/encounters/EventChest1UICtrl.h"
#include "src/ui/Facade.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

using K = TurnTableType;

class ChestWheelTest : public EncountersTest {
 protected:
  void TearDown() override {
    GameLogic::ScriptedFloat = nullptr;
    EncountersTest::TearDown();
  }
  EventChest1UICtrl* Open18(std::vector<std::string> args) {
    Facade::Instance().RegisterProxy(std::make_shared<EventChest1Proxy>(std::move(args)));
    WindowUI::ShowWindow(WindowID::WindowID_EventChect1);
    return engine::Object::FindObjectOfType<EventChest1UICtrl>();
  }
  TurnTableType Reported() const {
    const auto* t = std::any_cast<TurnTableType>(&rooms->lastData);
    return t ? *t : TurnTableType{-1};
  }
  // Long enough for a spin to slow down and stop, and the wait after it.
  static void SpinOut() { Seconds(8.0f); }
};

TEST_F(ChestWheelTest, BadArgumentsLeaveTheWheelUnfilledAndTheBackKeyReportsNothingWon) {
  struct Case {
    std::vector<std::string> args;
    bool filled;
  };
  const Case cases[] = {{{"1001", "1101"}, true}, {{"1001", "x"}, false}, {{"1001"}, false}, {{"1001", "1101", "5"}, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args.size());
    EventChest1UICtrl* c = Open18(k.args);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mTurnCtrl->Filled(), k.filled);
    EXPECT_TRUE(GameLogic::Paused());
    if (k.filled) Shot("encounter_chest_wheel");
    WindowUI::ReturnPreviousWindow();  // the back key
    engine::UiTestDriver::Frames(2);
    EXPECT_FALSE(Open(WindowID::WindowID_EventChect1)) << "the back key closes the chest wheel";
    ASSERT_FALSE(rooms->closed.empty());
    EXPECT_EQ(rooms->closed.back(), 18);
    EXPECT_EQ(Reported(), TurnTableType::eInvalid);
  }
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

TEST_F(ChestWheelTest, TwoExtraSpinsTurnThreeTimesAndTheLastKindIsReported) {
  hero->m_EntityData->Modify_TurnTableCount(2);
  GameLogic::ScriptedFloat = [](float min, float) { return min; };  // every spin alike
  EventChest1UICtrl* c = Open18({"1001", "1101"});
  ASSERT_NE(c, nullptr);
  Press(c->Button_Start.get());
  for (int spin = 0; spin < 3; ++spin) SpinOut();
  EXPECT_FALSE(Open(WindowID::WindowID_EventChect1));
  EXPECT_EQ(c->mTurnCtrl->playCount, 3);
  // Alike spins land on one slot: after the first it is taken, so the last kind is the taken mark.
  EXPECT_EQ(Reported(), K::Get);
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{18}));
}

TEST_F(ChestWheelTest, AHitCostsThirtyPercentOnceAndABossSlotCallsTheWave) {
  hero->m_EntityData->CurrentHP = 100;
  hero->m_EntityData->Modify_TurnTableCount(1);
  GameLogic::ScriptedFloat = [](float min, float) { return min; };
  EventChest1UICtrl* c = Open18({"1001", "1101"});
  ASSERT_NE(c, nullptr);
  for (TurnTableData& d : c->mTurnCtrl->list) d.type = K::Hitted;
  Press(c->Button_Start.get());
  SpinOut();
  SpinOut();
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 70) << "the second landing finds the slot taken";
  EXPECT_FALSE(Open(WindowID::WindowID_EventChect1));
  EXPECT_EQ(Reported(), K::Get);

  c = Open18({"1001", "1101"});
  for (TurnTableData& d : c->mTurnCtrl->list) d.type = K::Boss;
  hero->m_EntityData->TurnTableCount = 0;
  Press(c->Button_Start.get());
  SpinOut();
  EXPECT_EQ(rooms->events, (std::vector<std::string>{"Event_TurnTable_Boss"}));
  EXPECT_EQ(Reported(), K::Boss);
}

}  // namespace
