// The level-up skill choice: three reels that stop after 10, 15 and 20 steps with the draw's skills 0,
// 4 and 8 in the middle, clicks blocked while they spin, the pick and the close, the texts per type, a
// resumed choice, the one refresh by video, and draws smaller than the reels.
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

namespace {

using engine::UiTestDriver;

const std::vector<int32_t> kPool = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006,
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

TEST_F(ChooseSkillTest, ReelsStopInTurnWithTheDrawsSkillsZeroFourAndEightInTheMiddle) {
  EntityHero* hero = PoolHero(kPool);
  NoteRecorder notes({NotifyConst::BATTLE_CHOOSESKILL_ACTION_END});
  ChooseSkillUICtrl* c = Open(0);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  ASSERT_EQ(c->finalSkillSet.size(), 3u);
  const std::optional<std::vector<int32_t>> drawn = LocalSave::Instance()->BattleIn_GetSelectableSkills();
  ASSERT_TRUE(drawn.has_value());
  ASSERT_EQ(drawn->size(), 9u);
  EXPECT_EQ(c->finalSkillSet, (std::vector<int32_t>{(*drawn)[0], (*drawn)[4], (*drawn)[8]}));
  EXPECT_TRUE(c->cantclickObj->activeSelf());

  // 180 units a step at 1800 units a second: 6 frames a step at 60 frames a second.
  const int32_t expected[] = {60, 90, 120};
  int32_t stopped[] = {0, 0, 0};
  int32_t endFrame = 0, settledFrame = 0;
  ChooseSkillOneCtrl* lastMiddle = c->chooseones[8].get();
  for (int32_t f = 1; f <= 160; ++f) {
    UiTestDriver::Frames(1);
    for (int32_t k = 0; k < 3; ++k)
      if (stopped[k] == 0 && !Spinning(c, k)) stopped[k] = f;
    if (endFrame == 0 && !notes.notes().empty()) endFrame = f;
    if (endFrame != 0 && settledFrame == 0 && !lastMiddle->bRevert) settledFrame = f;
  }
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(stopped[k], expected[k] + 1, 1);
    ChooseSkillOneCtrl* middle = c->chooseones[static_cast<size_t>(4 * k)].get();
    EXPECT_EQ(middle->endindex, 1);
    EXPECT_FLOAT_EQ(middle->PositionY(), 0.0f);
    EXPECT_EQ(c->skillnameList[static_cast<size_t>(k)]->text(), UiLinks::Get().GetSkillName(c->finalSkillSet[k]));
  }
  EXPECT_EQ(notes.notes().size(), 1u);
  EXPECT_EQ(endFrame, stopped[2]);    // the frame in which reel 2 stops...
  EXPECT_GT(settledFrame, endFrame);  // ...before it has settled
  EXPECT_FALSE(c->cantclickObj->activeSelf());
  EXPECT_EQ(hero->LearnedSkills().size(), 0u);
}

TEST_F(ChooseSkillTest, ClicksWaitForTheSpinAndAPickLearnsThatReelsMiddleAndCloses) {
  EntityHero* hero = PoolHero(kPool, 3);
  std::vector<int32_t> levelUps;
  hero->OnLevelUp += [&levelUps](int32_t level) { levelUps.push_back(level); };
  ChooseSkillUICtrl* c = Open(0);
  ASSERT_NE(c, nullptr);
  UiTestDriver::Frames(30);
  ClickReel(c, 1);
  EXPECT_TRUE(hero->LearnedSkills().empty());  // blocked while spinning
  Settle();
  const int32_t offered = c->finalSkillSet[1];
  NoteRecorder notes({NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE, NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE});
  ClickReel(c, 1);
  EXPECT_EQ(hero->LearnedSkills(), std::vector<int32_t>{offered});
  // The pick's handling closes the window, whose close is announced inside the pick's delivery.
  std::vector<std::string> sent = notes.notes();
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::string>{NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE,
                                            NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE}));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill));
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(levelUps, std::vector<int32_t>{3});
  // The snapshot holds no open choice any more.
  const auto saved = LocalSave::Instance()->BattleIn_GetSelectableSkills();
  EXPECT_TRUE(!saved.has_value() || saved->empty());
}

TEST_F(ChooseSkillTest, TitlesFollowTheTypeAndTheHerosLevel) {
  struct Case {
    const char* name;
    int32_t type, level, earnedAt;
    std::string title, content;
    bool levelUpEvent;
  };
  const Case cases[] = {
      {"first join", 1, 2, 0, UiTexts::Get("LevelUpSkill_初始"), "", false},
      {"level-up", 0, 4, 0, UiTexts::Get("LevelUpSkill_升到了", {4}), UiTexts::Get("LevelUpSkill_选择"), true},
      // The first of two level-ups gained at once names its own level, as the bar does.
      {"queued level-up", 0, 4, 3, UiTexts::Get("LevelUpSkill_升到了", {3}), UiTexts::Get("LevelUpSkill_选择"), true},
      {"at the top level", 0, 10, 0, UiTexts::Get("LevelUpSkill_MaxLevel"), UiTexts::Get("LevelUpSkill_选择"), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EntityHero* hero = PoolHero(kPool, k.level);
    int32_t raised = 0;
    hero->OnLevelUp += [&raised](int32_t) { ++raised; };
    ChooseSkillUICtrl* c = Open(k.type, k.earnedAt);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Text_Level->text(), k.title);
    EXPECT_EQ(c->Text_Content->text(), k.content);
    Settle();
    ClickReel(c, 0);
    EXPECT_EQ(raised, k.levelUpEvent ? 1 : 0);
    engine::Object::Destroy(hero->gameObject());
    UiTestDriver::Frames(1);
  }
}

TEST_F(ChooseSkillTest, AResumedChoiceOffersTheSameNineWithoutARefresh) {
  ReadyAdverts();
  BattleScreensThin::remoteSwitches["refresh_skill_byAds"] = true;
  PoolHero(kPool);
  const std::vector<int32_t> nine = {1000011, 1000002, 1000003, 1000004, 1000201, 1000006, 1000007, 1000008, 1000009};
  LocalSave* save = LocalSave::Instance();
  save->BattleIn_UpdateSelectableSkills(0, nine);
  save->BattleIn_In = true;
  ChooseSkillUICtrl* c = Open(0);
  ASSERT_NE(c, nullptr);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(c->chooseones[i]->skillid, nine[i]) << i;
  EXPECT_EQ(c->finalSkillSet, (std::vector<int32_t>{1000011, 1000201, 1000009}));
  EXPECT_FALSE(c->buttonAds->gameObject()->activeSelf());
  save->BattleIn_In = false;
}

TEST_F(ChooseSkillTest, OneRefreshByVideoPerOpeningAndOnlyForItsPlacement) {
  ReadyAdverts();
  BattleScreensThin::remoteSwitches["refresh_skill_byAds"] = true;
  EntityHero* hero = PoolHero(kPool);
  ChooseSkillUICtrl* c = Open(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->buttonAds->gameObject()->activeSelf());
  Settle();
  EXPECT_TRUE(c->mSkillDescriton[0]->gameObject()->activeSelf());  // the switch is on
  const std::vector<int32_t> before = *LocalSave::Instance()->BattleIn_GetSelectableSkills();
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Revival");
  EXPECT_FALSE(c->cantclickObj->activeSelf());
  hero->mSkillList.clear();  // the next draw comes from a different pool
  for (int32_t id : {1000202, 1000203, 1000204, 1000205, 1000211, 1000212, 1000213, 1000214, 1000215})
    hero->mSkillList.push_back(Skill{id, 1, 0});
  hero->WeightAll = 9;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("RefreshSkill");
  EXPECT_TRUE(c->cantclickObj->activeSelf());  // spinning again
  EXPECT_FALSE(c->buttonAds->gameObject()->activeSelf());
  const std::vector<int32_t> after = *LocalSave::Instance()->BattleIn_GetSelectableSkills();
  EXPECT_NE(after, before);
  EXPECT_EQ(after.size(), 9u);
  EXPECT_GE(after[0], 1000202);
  Settle();
  EXPECT_FALSE(c->buttonAds->gameObject()->activeSelf());
  EXPECT_EQ(GameLogic::Paused(), true);
  ClickReel(c, 2);
  EXPECT_FALSE(GameLogic::Paused());  // one pause request in all
}

TEST_F(ChooseSkillTest, WithoutTheSwitchTheDescriptionsStayHiddenAndAClickSaysNoVideo) {
  PoolHero(kPool);
  ChooseSkillUICtrl* c = Open(0);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->buttonAds->gameObject()->activeSelf());
  Settle();
  for (auto& d : c->mSkillDescriton) EXPECT_FALSE(d->gameObject()->activeSelf());
  c->OnClickRefresh();  // no video: a tip, nothing else
  EXPECT_FALSE(c->cantclickObj->activeSelf());
}

TEST_F(ChooseSkillTest, ASmallDrawOffersEachSkillOnceAndAnEmptyOneClosesAtOnce) {
  // The offers (the middles 0, 4 and 8) never repeat a skill: with fewer than three drawn, the reels
  // past them are empty and take no click. Every other cell shows a drawn skill, each at least once.
  struct Case {
    std::vector<int32_t> pool;
    size_t offers;
  };
  for (const Case& k : {Case{{1000001}, 1}, Case{{1000001, 1000002}, 2}, Case{{1000001, 1000002, 1000003}, 3},
                        Case{{1000001, 1000002, 1000003, 1000004}, 3}}) {
    SCOPED_TRACE(k.pool.size());
    PoolHero(k.pool);
    ChooseSkillUICtrl* c = Open(0);
    ASSERT_NE(c, nullptr);
    std::set<int32_t> shown, offers;
    for (auto& one : c->chooseones)
      if (one->skillid != 0) shown.insert(one->skillid);
    for (size_t middle : {0u, 4u, 8u})
      if (c->chooseones[middle]->skillid != 0) offers.insert(c->chooseones[middle]->skillid);
    EXPECT_EQ(shown, std::set<int32_t>(k.pool.begin(), k.pool.end()));
    EXPECT_EQ(offers.size(), k.offers);
    EXPECT_EQ(c->finalSkillSet.size(), k.offers);
    for (size_t reel = k.offers; reel < 3; ++reel)
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(c->chooseones[3 * reel + i]->skillid, 0) << reel;
    Settle();
    if (k.offers < 3) {
      ClickReel(c, 2);  // an empty reel
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill));
      EXPECT_EQ(c->skillnameList[2]->text(), "");
    }
    ClickReel(c, 0);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill));
  }

  EntityHero* empty = PoolHero({}, 5);
  std::vector<int32_t> levelUps;
  empty->OnLevelUp += [&levelUps](int32_t level) { levelUps.push_back(level); };
  NoteRecorder notes({NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE});
  Open(0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill));
  EXPECT_EQ(notes.notes().size(), 1u);
  EXPECT_EQ(levelUps, std::vector<int32_t>{5});
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(ChooseSkillTest, TheRunsDropInOpensTheChoiceThroughItsLink) {
  PoolHero(kPool);
  BattleScreenLinks::InstallFlowLinks();
  BattleLinks::Get().OpenChooseSkill(1);  // what the hero's drop-in calls for a first-join choice
  auto* c = engine::Object::FindObjectOfType<ChooseSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->mTransfer.has_value());
  EXPECT_EQ(c->mTransfer->type, ChooseSkillProxy::ChooseSkillType::eFirstJoin);
  EXPECT_FALSE(c->buttonAds->gameObject()->activeSelf());
}

TEST_F(ChooseSkillTest, WindowPng) {
  PoolHero(kPool);
  Open(0);
  UiTestDriver::Frames(150);
  Shot("ChooseSkillUIPanel");
  // Two skills left: the third reel is empty.
  ClickReel(engine::Object::FindObjectOfType<ChooseSkillUICtrl>(), 0);
  PoolHero({1000001, 1000002});
  Open(0);
  UiTestDriver::Frames(150);
  Shot("ChooseSkillUIPanel_two_left");
}

}  // namespace
