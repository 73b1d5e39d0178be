// The other modes' pickers: the tower and boss-event skill picks, the trial hero's picker, and the match's
// score board.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"
#include "src/screens/battle/TestHeroSkillUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/ModeScreensTestEnv.h"

namespace {

using engine::UiTestDriver;
using mode_screens::kSix;
using mode_screens::Only;

// Picks are made by position in the offer and compared as skill IDs, so the test does not depend
// on the order of the six. It walks through picking, taking back, refusing, resuming and
// confirming, in that order, since each step starts from the slots the last one left.
TEST_F(ModeScreensTest, TowerPickTakesTwoOfSixTakesBackRefusesAThirdAndTeachesInPickingOrder) {
  EntityHero* hero = PoolHero(kSix);
  Data().mMode = ToId(GameMode::eTower);
  ASSERT_NE(TowerRow(), nullptr);
  // The row has to be changed before the window opens, because the number of slots is checked
  // right after the opening. TearDown restores it.
  TowerRow()->SkillNum = 2;
  WindowUI::ShowWindow(WindowID::WindowID_TowerChooseSkill);
  auto* c = Only<TowerChooseSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  const std::vector<int32_t> offer = c->Offered();
  ASSERT_EQ(offer.size(), 6u);
  // The offer is in the save as soon as the window is open. That is what lets the later reopening
  // bring back the same six.
  EXPECT_EQ(LocalSave::Instance()->BattleIn_GetTowerSelectableSkills().value_or(std::vector<int32_t>{}), offer);
  EXPECT_EQ(c->PickCount(), 2);
  // Two picks use slots 0 and 1, so the third slot must be hidden.
  EXPECT_FALSE(c->listChoseSkill[2]->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(c->btnBattle));

  Tap(c->listChooseSkill[0].get());
  // Slots() reads every slot in use and gives 0 for an empty one, so one pick of two reads as the
  // first skill and a 0.
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[0], 0}));
  EXPECT_FALSE(Shown(c->btnBattle));
  Tap(c->listChooseSkill[1].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[0], offer[1]}));
  EXPECT_TRUE(Shown(c->btnBattle));
  EXPECT_EQ(c->txtInfo->text(), UiTexts::Get("UI_TOWER_CHOOSE_SKILL_TIP2", {0}));
  Shot("TowerChooseSkill");
  // Touching A's slot takes it back; C then fills A's old slot; a third pick is refused.
  Tap(c->listChoseSkill[0].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{0, offer[1]}));
  EXPECT_FALSE(Covered(c->listChooseSkill[0]));
  EXPECT_FALSE(Shown(c->btnBattle));
  Tap(c->listChooseSkill[2].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[2], offer[1]}));
  Tap(c->listChooseSkill[3].get());
  // The slots and the list differ in order by design: C sits in the first slot, but B was picked
  // before it, so the list, which decides the order of teaching, holds B and then C.
  EXPECT_EQ(c->listSelectedSkills, (std::vector<int32_t>{offer[1], offer[2]}));
  EXPECT_FALSE(Covered(c->listChooseSkill[3]));

  // Left unconfirmed (a resume): the same six come back, nothing picked.
  WindowUI::CloseWindow(WindowID::WindowID_TowerChooseSkill);
  Seconds(0.1f);
  WindowUI::ShowWindow(WindowID::WindowID_TowerChooseSkill);
  c = Only<TowerChooseSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Offered(), offer);
  EXPECT_TRUE(c->listSelectedSkills.empty());
  // Cell 4 is tapped before cell 1 so that picking order and offer order disagree; the hero must
  // learn 4 and then 1.
  Tap(c->listChooseSkill[4].get());
  Tap(c->listChooseSkill[1].get());
  Tap(c->btnBattle.get());
  EXPECT_EQ(hero->LearnedSkills(), (std::vector<int32_t>{offer[4], offer[1]}));
  // Confirming records that the pick is done and drops the saved offer, unlike the plain closing
  // above, which kept it.
  EXPECT_TRUE(LocalSave::Instance()->BattleIn_GetTowerChooseSkill());
  EXPECT_FALSE(LocalSave::Instance()->BattleIn_GetTowerSelectableSkills().has_value());
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

// The number asked is capped by the skills on offer, and the boss event does not take its number
// from the tower row. Both windows go through the same steps.
TEST_F(ModeScreensTest, PicksAskNoMoreThanIsOfferedAndTheBossEventAsksFive) {
  struct Case {
    const char* name;
    WindowID window;
    std::vector<int32_t> pool;
    int32_t skillNum, picks;
  };
  // The tower row asks for 3 but two skills are offered, so 2 are picked. The boss event asks for
  // 5 although the row says 3.
  const Case cases[] = {
      {"tower, two offered for three", WindowID::WindowID_TowerChooseSkill, {1000001, 1000002}, 3, 2},
      {"boss event, six offered", WindowID::WindowID_EventChooseSkill, kSix, 3, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A saved offer would come back in place of one made from this case's pool, so it is cleared
    // before the window opens.
    LocalSave::Instance()->BattleIn_UpdateTowerSelectableSkills({});
    EntityHero* hero = PoolHero(k.pool);
    ASSERT_NE(TowerRow(), nullptr);
    TowerRow()->SkillNum = k.skillNum;
    WindowUI::ShowWindow(k.window);
    TowerChooseSkillUICtrl* c = nullptr;
    // The event's controller derives from the tower's, so this search can return both, inactive
    // ones included. Comparing the two yes-or-no answers keeps the tower's for the tower window
    // and the event's for the other.
    for (auto* one : engine::Object::FindObjectsOfType<TowerChooseSkillUICtrl>(true))
      if ((dynamic_cast<EventChooseSkillUICtrl*>(one) != nullptr) == (k.window == WindowID::WindowID_EventChooseSkill)) c = one;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PickCount(), k.picks);
    // Cells beyond the pool stay on the screen's list with skill ID 0: with two offered, cells 2
    // to 5.
    for (size_t i = k.pool.size(); i < 6; ++i) EXPECT_EQ(c->listChooseSkill[i]->skillID, 0);
    // The confirm is checked before every tap, so it must stay hidden through the last missing
    // pick and show only after it.
    for (int32_t i = 0; i < k.picks; ++i) {
      EXPECT_FALSE(Shown(c->btnBattle));
      Tap(c->listChooseSkill[static_cast<size_t>(i)].get());
    }
    EXPECT_TRUE(Shown(c->btnBattle));
    if (k.picks == 5) {
      // One taken back hides the confirm until a fifth is picked again.
      Tap(c->listChoseSkill[2].get());
      EXPECT_FALSE(Shown(c->btnBattle));
      Tap(c->listChooseSkill[5].get());
      EXPECT_TRUE(Shown(c->btnBattle));
      Shot("EventChooseSkill");
    }
    // A copy is taken before the confirm, so the comparison does not depend on what confirming
    // does to the controller's list.
    const std::vector<int32_t> picked = c->listSelectedSkills;
    Tap(c->btnBattle.get());
    EXPECT_EQ(hero->LearnedSkills(), picked);
    EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  }
}

// There is no fixed number of picks here: a second click on an item removes it, and saving hands
// the remaining choice to the hero.
TEST_F(ModeScreensTest, TrialPickerTogglesAnyNumberAndSavingTeachesThePicks) {
  EntityHero* hero = PoolHero({});
  WindowUI::ShowWindow(WindowID::WindowID_TestHeroSkill);
  Seconds(0.1f);
  std::vector<TestSkillPoolOne*> items = engine::Object::FindObjectsOfType<TestSkillPoolOne>(false);
  ASSERT_GE(items.size(), 2u);
  // Sorting by ID fixes which two items are used, whatever order the search returns them in.
  std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  TestSkillPoolOne* a = items[0];
  TestSkillPoolOne* b = items[1];
  const int32_t idB = b->ID;
  // Clicking a, b and a again leaves b alone selected, which shows that a's second click undid the
  // first without touching b.
  for (TestSkillPoolOne* item : {a, b, a}) EXPECT_TRUE(UiTestDriver::Click(PathOf(item->gameObject())));
  EXPECT_EQ(LocalModelManager::Instance().TestHeroSkillModel().ListSelectedSkill(), std::vector<int32_t>{idB});
  EXPECT_FALSE(a->Cover->activeSelf());
  EXPECT_TRUE(b->Cover->activeSelf());
  Shot("TestHeroSkill");
  auto* c = Only<TestHeroSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(UiTestDriver::Click(PathOf(c->BtnSave->gameObject())));
  EXPECT_EQ(hero->LearnedSkills(), std::vector<int32_t>{idB});
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  // Opened again after saving, the picker must start with nothing selected: no item keeps its
  // cover.
  WindowUI::ShowWindow(WindowID::WindowID_TestHeroSkill);
  Seconds(0.1f);
  for (TestSkillPoolOne* item : engine::Object::FindObjectsOfType<TestSkillPoolOne>(false)) EXPECT_FALSE(item->Cover->activeSelf()) << item->ID;
}

// The bars split the full width in proportion to the scores, and the marker sits at the border
// between them, measured from the middle.
TEST_F(ModeScreensTest, ScoreBoardBarsMarkerAndTheLeadersPulse) {
  engine::GameObject* board = engine::Resources::Instantiate(BattleMatchDefenceTimeCtrl::ConditionPath);
  ASSERT_NE(board, nullptr);
  auto* c = board->GetComponent<BattleMatchDefenceTime_ConditionCtrl>();
  ASSERT_NE(c, nullptr);
  const float w = c->allwidth;
  ASSERT_GT(w, 0.0f);
  struct Case {
    int32_t me, other;
    float meWidth, marker;
    bool mePulsing, win;
  };
  // For 30 to 10 my bar is 30/40 = 0.75 of the width and the marker is 0.75 - 0.5 = 0.25 of it
  // right of the middle. At 0 to 0 there is no ratio to take, so the bar is halved as in any tie.
  const Case cases[] = {
      {0, 0, w / 2, 0, false, false},
      {30, 0, w, w / 2, true, true},
      {30, 10, w * 0.75f, w / 4, true, true},
      {10, 10, w / 2, 0, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.me) + "/" + std::to_string(k.other));
    c->SetMeScore(k.me);
    c->SetOtherScore(k.other);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(c->Progress_Me->sizeDelta().x, k.meWidth);
    EXPECT_FLOAT_EQ(c->Progress_Other->sizeDelta().x, w - k.meWidth);
    EXPECT_FLOAT_EQ(c->Progress_Light->anchoredPosition().x, k.marker);
    // t_name is the name being pulsed. The cases run on one board, so the final tie follows a
    // lead: the pulse has to stop and my name has to return to scale 1.
    EXPECT_EQ(c->t_name.get() == c->Text_Me_Name.get(), k.mePulsing);
    if (!k.mePulsing) {
      EXPECT_FLOAT_EQ(c->Text_Me_Name->transform()->localScale().x, 1.0f);
    }
    EXPECT_EQ(c->isWin(), k.win);
  }
}

}  // namespace
