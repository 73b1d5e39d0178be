// The account level-up window (33) and the level-up pop-up (88): the rewards shown and granted at
// opening, the pause held while open, the close action, a window without its arguments.
#include <gtest/gtest.h>

#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/LevelUpPopupUICtrl.h"
#include "src/screens/main/LevelUpUICtrl.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/tables/GameConfig.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using engine::UiTestDriver;

class LevelUpUICtrlTest : public MainScreenTest {
 protected:
  static LevelUpUICtrl* Window() {
    engine::GameObject* o = UiTestDriver::Find("UIRoot/FrontEvent/LevelUpMediator/LevelUpUIPanel/offset");
    return o != nullptr ? o->GetComponent<LevelUpUICtrl>() : nullptr;
  }
};

// Level 2's row gives 20 gems and 5 keys: two labels at y 0 and -70, both granted at once (the keys over
// their maximum), the game paused until the tap that closes the window and runs its close action.
TEST_F(LevelUpUICtrlTest, ShowsAndGrantsTheLevelsCurrenciesAndHoldsThePauseUntilClosed) {
  LocalSave* save = LocalSave::Instance();
  save->Modify_Key(GameConfig::GetMaxKeyCount() - save->GetKey(), false);
  const int64_t gems = save->GetDiamond();
  const int32_t keys = save->GetKey();
  int closed = 0;
  LevelUpProxy::ShowLevelUp(2, [&closed] { ++closed; });
  LevelUpUICtrl* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(save->GetDiamond(), gems + 20);
  EXPECT_EQ(save->GetKey(), keys + 5);
  EXPECT_EQ(w->Text_Level->text(), "2");
  ASSERT_EQ(w->mRewards.size(), 2u);
  const std::vector<std::pair<std::string, float>> labels = {{"+20", 0.0f}, {"+5", -70.0f}};
  for (size_t k = 0; k < labels.size(); ++k) {
    EXPECT_EQ(w->mRewards[k]->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(),
              labels[k].first);
    EXPECT_FLOAT_EQ(w->mRewards[k]->GetComponent<engine::RectTransform>()->anchoredPosition().y, labels[k].second);
  }
  EXPECT_EQ(UiTestDriver::ReadText("UIRoot/FrontEvent/LevelUpMediator/LevelUpUIPanel/offset/LevelUpItem/Text_LevelUp")
                .value_or(""),
            "Level up!");
  // The presentation plays on unscaled time while paused, then the hint shows.
  UiTestDriver::Frames(150);
  EXPECT_TRUE(w->mCloseCtrl->child->activeSelf());
  EXPECT_FLOAT_EQ(w->mRewards[1]->transform()->localScale().x, 1.0f);
  Shot("level_up");
  ASSERT_TRUE(UiTestDriver::Click("UIRoot/FrontEvent/LevelUpMediator/LevelUpUIPanel/offset/TapToClose/Button_Close"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp));
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(closed, 1);
  // Opened again for the next level: the labels are the new level's only.
  LevelUpProxy::ShowLevelUp(3, nullptr);
  EXPECT_EQ(Window()->mRewards.size(), 2u);
  EXPECT_EQ(save->GetDiamond(), gems + 50);
  // Closed before its presentation ends: the pause is still released.
  WindowUI::CloseWindow(WindowID::WindowID_LevelUp);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(LevelUpUICtrlTest, WithoutItsArgumentsTheWindowReportsAndGrantsNothing) {
  LocalSave* save = LocalSave::Instance();
  const int64_t gems = save->GetDiamond();
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(LevelUpProxy::NAME, std::any(7)));
  WindowUI::ShowWindow(WindowID::WindowID_LevelUp);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->mRewards.empty());
  EXPECT_EQ(save->GetDiamond(), gems);
  WindowUI::CloseWindow(WindowID::WindowID_LevelUp);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(LevelUpUICtrlTest, APopupWithoutExperienceOnlyScalesItsBarInAndCloses) {
  LevelUpPopupProxy::ShowPopup(0);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUPPopup));
  engine::GameObject* popup = UiTestDriver::Find("UIRoot/FrontEvent/LevelUpPopupMediator/LevelUPPopup/offset");
  ASSERT_NE(popup, nullptr);
  engine::GameObject* bar = popup->GetComponent<LevelUpPopupUICtrl>()->mLevelCtrl.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->activeSelf());
  UiTestDriver::Frames(20);
  EXPECT_TRUE(bar->activeSelf());
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUPPopup));
}

}  // namespace

namespace {

// The pop-up plays the level bar's animation inside its own sequence: with a bar that gains three levels
// (as the bar does at the top level too, once it appends its steps there), three level-up windows open
// in turn, each granting its own level's rewards and holding the pop-up until it is closed; the pop-up
// closes after the last.
TEST_F(LevelUpUICtrlTest, APopupGainingThreeLevelsOpensThreeLevelUpWindowsInTurnThenCloses) {
  // The pop-up's sequence lives with its view: the steps hold it by address, as a bar would.
  MainScreenLinks::Get().LevelBarAddExpAnimation = [](engine::GameObject*, int32_t, engine::Sequence* parent) {
    for (int32_t level : {2, 3, 4}) {
      parent->AppendCallback([parent, level] {
        parent->Pause();
        LevelUpProxy::ShowLevelUp(level, [parent] { parent->Play(); });
      });
      parent->AppendInterval(0.03f);
    }
    return 0.09f;
  };
  LocalSave* save = LocalSave::Instance();
  const int64_t gems = save->GetDiamond();
  LevelUpPopupProxy::ShowPopup(500);
  std::vector<std::string> shown;
  for (int32_t round = 0; round < 3; ++round) {
    for (int32_t f = 0; f < 60 && !WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp); ++f) UiTestDriver::Frames(1);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp)) << round;
    shown.push_back(Window()->Text_Level->text());
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUPPopup));
    UiTestDriver::Frames(10);
    WindowUI::CloseWindow(WindowID::WindowID_LevelUp);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(save->GetDiamond(), gems + 20 + 30 + 40);
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUPPopup));
  EXPECT_FALSE(GameLogic::Paused());
}

}  // namespace
