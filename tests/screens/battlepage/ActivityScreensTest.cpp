// The activities screen and the challenge ladder from the battle page's side buttons: the type cards and
// their difficulty rows, a locked difficulty starting nothing, an unlocked one starting its battle; the
// ladder for a new player, the glide after a won challenge, the end of the ladder, the reward line and
// the rules living from the card's filling to the close.
#include <gtest/gtest.h>

#include "src/battle/room/BattleModuleData.h"
#include "src/core/SdkChores.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/ChallengeUICtrl.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;

class ActivityScreensTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    TipsUIManager::Instance().ResetForTest();
  }
  void TearDown() override {
    BattlePageData::Battle().Challenge_DeInit();
    BattlePageTest::TearDown();
  }
  static void SetLadder(int32_t id, bool firstIn) {
    LocalSave* save = LocalSave::Instance();
    save->mSaveData()->mChallengeData.ChallengeID = id;
    save->mSaveData()->mChallengeData.bFirstIn = firstIn;
  }
  static ChallengeUICtrl* OpenLadder() {
    WindowUI::ShowWindow(WindowID::WindowID_Challenge);
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<ChallengeUICtrl>();
  }
  static int32_t Page(ChallengeUICtrl* w) { return w->mScrollRect->CurrentPage(); }
  static float X(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform())->anchoredPosition().x; }
  static const std::vector<const Activity*>& Ladder() { return LocalModelManager::Instance().ActivityModel().GetChallengeList(); }
};

TEST_F(ActivityScreensTest, TheSideButtonOpensTheActivitiesWithOneCardPerTypeAndItsDifficulties) {
  LocalSave::Instance()->SetLevel(1);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Active.button);
  page->Active.button->onClick();
  UiTestDriver::Frames(10);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Active));
  auto* screen = engine::Object::FindObjectOfType<ActiveUICtrl>();
  ASSERT_NE(screen, nullptr);

  // The shipped activities: two of type 1010 (1001, 1002) and one of type 1020; challenges stay out.
  const auto& types = screen->mDataList;
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0]->type, 1010);
  EXPECT_EQ(types[1]->type, 1020);
  ASSERT_TRUE(screen->mChooseActive);
  EXPECT_EQ(screen->currentChoose, 0);
  const Activity* first = LocalModelManager::Instance().ActivityModel().GetBeanById(1001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(screen->mChooseActive->Text_Name->text(), first->Notes);
  EXPECT_EQ(screen->mChooseActive->Text_Count->text(), Utils::FormatString("剩余次数：{0}", first->Number));

  const auto& cards = screen->mInfoCtrl->Cards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_FLOAT_EQ(X(cards[0].get()), -240.0f);
  EXPECT_FLOAT_EQ(X(cards[1].get()), -70.0f);
  EXPECT_EQ(cards[0]->Text_Diff->text(), Utils::FormatString("难度:{0}", 1));
  EXPECT_EQ(cards[1]->Text_Unlock->text(), Utils::FormatString("开启等级:{0}", cards[1]->mData->LevelCondition));
  Shot("ActiveWindow");

  // Level 1 reaches neither: a locked difficulty shows its unlock level and starts nothing.
  EXPECT_TRUE(cards[0]->lockobj->activeSelf());
  EXPECT_FALSE(cards[0]->unlockobj->activeSelf());
  cards[0]->OnClickButton();
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Active));
  EXPECT_NE(TipsUIManager::Instance().Find(cards[0]->Text_Unlock->text()), nullptr);

  // At its level the difficulty starts its battle: the activity, its mode and the activity source.
  LocalSave::Instance()->SetLevel(first->LevelCondition);
  WindowUI::CloseWindow(WindowID::WindowID_Active);
  UiTestDriver::Frames(2);
  WindowUI::ShowWindow(WindowID::WindowID_Active);
  UiTestDriver::Frames(10);
  screen = engine::Object::FindObjectOfType<ActiveUICtrl>();
  ASSERT_NE(screen, nullptr);
  ActiveDiffCtrl* easy = screen->mInfoCtrl->Cards()[0].get();
  EXPECT_TRUE(easy->unlockobj->activeSelf());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(easy->gameObject())));
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Active));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  BattleModuleData& battle = BattlePageData::Battle();
  EXPECT_EQ(battle.ActiveID(), 1001);
  EXPECT_EQ(battle.mMode, 1010);
  EXPECT_EQ(battle.mEnterSource, BattleSource::eActivity);
  EXPECT_EQ(LocalSave::Instance()->GetActiveCount(0), first->Number) << "the plays left are shown, never spent";
}

TEST_F(ActivityScreensTest, TheLadderOpensOnTheCurrentChallengeAndGlidesAfterAWin) {
  const int32_t rows = static_cast<int32_t>(Ladder().size());
  ASSERT_GE(rows, 3);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Challenge.button);

  // A new player: the first stop, the card of challenge 1; only the last stop has no connector.
  SetLadder(ToId(GameMode::eChallenge101), false);
  page->Challenge.button->onClick();
  UiTestDriver::Frames(2);
  ChallengeUICtrl* ladder = engine::Object::FindObjectOfType<ChallengeUICtrl>();
  ASSERT_NE(ladder, nullptr);
  ASSERT_EQ(static_cast<int32_t>(ladder->Stops().size()), rows);
  for (int32_t i = 0; i < rows; ++i) {
    EXPECT_EQ(ladder->Stops()[i]->Text_ID->text(), std::to_string(i + 1));
    EXPECT_EQ(ladder->Stops()[i]->dots->activeSelf(), i < rows - 1) << i;
  }
  EXPECT_EQ(Page(ladder), 0);
  EXPECT_EQ(ladder->mInfoCtrl->m_ID, 2101);
  EXPECT_EQ(ladder->mInfoCtrl->Text_Title->text(), UiTexts::Get("Challenge_Title", {std::string("1")}));
  EXPECT_TRUE(ladder->mInfoCtrl->Button_Challenge->gameObject()->activeSelf());
  UiTestDriver::Frames(30);
  EXPECT_FLOAT_EQ(ladder->mInfoCtrl->transform()->localScale().x, 1.0f) << "the card pops up";
  // The close ends the rules the card created.
  EXPECT_NE(BattlePageData::Battle().Challenge(), nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(ladder->Button_Close->gameObject())));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Challenge));
  EXPECT_EQ(BattlePageData::Battle().Challenge(), nullptr);

  // Challenge 2 was won: the strip opens on stop 2 with its card, the flag clears before the glide to
  // stop 3, whose card pops up at the end.
  SetLadder(2103, true);
  ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(Page(ladder), 1);
  EXPECT_EQ(ladder->mInfoCtrl->m_ID, 2102);
  EXPECT_TRUE(LocalSave::Instance()->Challenge_IsFirstIn());
  UiTestDriver::Frames(40);  // past the half-second wait
  EXPECT_FALSE(LocalSave::Instance()->Challenge_IsFirstIn());
  EXPECT_EQ(Page(ladder), 2);
  UiTestDriver::Frames(120);
  EXPECT_EQ(ladder->mInfoCtrl->m_ID, 2103);
  EXPECT_FLOAT_EQ(ladder->mInfoCtrl->transform()->localScale().x, 1.0f);
  Shot("ChallengeWindow");

  // Starting keeps the rules and runs the row's mode from the activity source.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(ladder->mInfoCtrl->Button_Challenge->gameObject())));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Challenge));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  BattleModuleData& battle = BattlePageData::Battle();
  ASSERT_NE(battle.Challenge(), nullptr);
  EXPECT_EQ(battle.ActiveID(), 2103);
  EXPECT_EQ(battle.mMode, LocalModelManager::Instance().ActivityModel().GetBeanById(2103)->Type);
  EXPECT_EQ(battle.mEnterSource, BattleSource::eActivity);
}

TEST_F(ActivityScreensTest, PastTheLastChallengeTheLadderShowsItDoneWithNothingToStart) {
  const int32_t rows = static_cast<int32_t>(Ladder().size());
  for (bool firstIn : {true, false}) {
    SCOPED_TRACE(firstIn);
    SetLadder(ToId(GameMode::eChallenge101) + rows, firstIn);
    ChallengeUICtrl* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    UiTestDriver::Frames(60);
    EXPECT_EQ(Page(ladder), rows - 1);
    EXPECT_EQ(ladder->mInfoCtrl->m_ID, Ladder().back()->ID);
    EXPECT_FALSE(ladder->mInfoCtrl->Button_Challenge->gameObject()->activeSelf());
    EXPECT_FALSE(LocalSave::Instance()->Challenge_IsFirstIn());
    WindowUI::CloseWindow(WindowID::WindowID_Challenge);
    UiTestDriver::Frames(2);
  }
}

TEST_F(ActivityScreensTest, TheCardShowsItsConditionsAndAThreeValueRewardAndReportsAShortOne) {
  SetLadder(ToId(GameMode::eChallenge101), false);
  ChallengeUICtrl* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  ChallengeInfoCtrl* card = ladder->mInfoCtrl.get();
  // Challenge 1 has one extra rule; its reward is gold, shown as the bare count.
  const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(2101);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Reward.size(), 3u);
  const std::vector<std::string> conditions = BattlePageData::Battle().Challenge_GetConditions();
  ASSERT_FALSE(conditions.empty());
  ChallengeConditionUICtrl* list = card->mConditionUICtrl.get();
  ASSERT_EQ(list->LineCount(), static_cast<int32_t>(conditions.size()));
  EXPECT_TRUE(list->child->activeSelf());
  for (int32_t i = 0; i < list->LineCount(); ++i) {
    EXPECT_EQ(list->Line(i)->Text_Condition->text(), conditions[static_cast<size_t>(i)]);
    EXPECT_FLOAT_EQ(list->Line(i)->transform()->localPosition().y, -40.0f * static_cast<float>(i));
  }
  EXPECT_EQ(card->Text_RewardCount->text(), std::to_string(row->Reward[2]));
  EXPECT_TRUE(card->Image_RewardIcon->gameObject()->activeSelf());

  // An equipment reward counts its pieces; a reward of two values is reported and shows none.
  struct Case {
    const char* what;
    std::vector<int32_t> reward;
    std::string count;
    bool shown;
  };
  for (const Case& c : {Case{"scrolls", {3, 30101, 2}, "x2", true}, Case{"short", {1, 1}, "", false}}) {
    SCOPED_TRACE(c.what);
    Activity probe = *row;
    probe.Reward = c.reward;
    std::vector<std::string> reports;
    SdkChores::SetReportSink([&reports](const std::string& line) {
      if (line.find("ChallengeUICtrl") != std::string::npos) reports.push_back(line);
    });
    if (card->Text_RewardCount) card->Text_RewardCount->SetText("");
    card->ShowReward(probe);
    SdkChores::SetReportSink(nullptr);
    EXPECT_EQ(card->Image_RewardIcon->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(reports.size(), c.shown ? 0u : 1u);
    if (c.shown) { EXPECT_EQ(card->Text_RewardCount->text(), c.count); }
  }
}

}  // namespace
