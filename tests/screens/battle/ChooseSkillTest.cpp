// The level-up skill choice: three reels that stop after 10, 15 and 20 steps with the draw's skills 0,
// 4 and 8 in the middle, clicks blocked while they spin, the pick and the close, and the texts per type.
// The resumed choice, the refresh by video and the small draws are in ChooseSkillTestOffers.cpp.
#include <gtest/gtest.h>

#include "tests/screens/battle/ChooseSkillTestEnv.h"

namespace {

using namespace choose_skill_test;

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

// A spinning reel names a random skill of the pool every third frame. The names are those of the language
// in use: at the first opening, after a change of language in mid-spin, and at the next opening.
TEST_F(ChooseSkillTest, SpinningReelsNameThePoolsSkillsInTheLanguageInUse) {
  PoolHero(kPool);
  const auto saved = UiLinks::Get().GetSkillName;
  int32_t language = 0;
  UiLinks::Get().GetSkillName = [&language](int32_t id) { return std::to_string(language) + "/" + std::to_string(id); };
  ChooseSkillUICtrl* c = nullptr;
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the first opening", [&] { c = Open(0); }},
      {"a change of language in mid-spin",
       [&] {
         language = 1;
         Facade::Instance().SendNotification(NotifyConst::PUB_LANGUAGE_UPDATE);
       }},
      {"the next opening",
       [&] {
         Settle();
         ClickReel(c, 0);
         UiTestDriver::Frames(1);
         language = 2;
         c = Open(0);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.change();
    ASSERT_NE(c, nullptr);
    UiTestDriver::Frames(3);  // the names shown before the change are replaced at the next turn
    const std::string prefix = std::to_string(language) + "/";
    std::set<std::string> shown[3];
    for (int32_t f = 0; f < 27; ++f) {
      UiTestDriver::Frames(1);
      for (size_t reel = 0; reel < 3; ++reel) shown[reel].insert(c->skillnameList[reel]->text());
    }
    for (size_t reel = 0; reel < 3; ++reel) {
      EXPECT_GT(shown[reel].size(), 1u) << "reel " << reel << " names more than one skill";
      for (const std::string& name : shown[reel]) {
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << "reel " << reel << " shows " << name;
        EXPECT_NE(std::find(kPool.begin(), kPool.end(), std::stoi(name.substr(prefix.size()))), kPool.end()) << name;
      }
    }
  }
  UiLinks::Get().GetSkillName = saved;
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

}  // namespace
