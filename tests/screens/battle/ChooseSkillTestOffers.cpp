// The level-up skill choice's offers: a resumed choice, the one refresh by video, the switch that hides
// the descriptions, draws smaller than the reels, the run's drop-in through its link, and a PNG.
#include <gtest/gtest.h>

#include "tests/screens/battle/ChooseSkillTestEnv.h"

namespace {

using namespace choose_skill_test;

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
