// The game's button through the real input: a tap clicks two frames after the release; pressing,
// dragging out and releasing gives no click; a disabled button shows its tip on press, grays its
// images and whitens its labels, and enabling brings back the colours it was made with.
#include "UiWidgetTestEnv.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/save/SaveLinks.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsUIManager.h"

namespace {

// Builds a 240 x 100 button with a label in the middle of the canvas and counts its two callbacks,
// so a test can tell a real click from a press on the disabled button.
class ButtonTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the rectangles below are placed on its canvas.
    UiWidgetTest::SetUp();
    engine::RectTransform* rt = MakeRect("Button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 100});
    rt->gameObject()->AddComponent<engine::Image>()->SetSprite(nullptr);
    engine::RectTransform* label = MakeRect("Text", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60});
    text = label->gameObject()->AddComponent<engine::Text>();
    text->SetText("Buy");
    // The label gets its colour before ButtonCtrl is added, since the colours present at that
    // point are the ones that enabling restores.
    text->SetColor(engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    button = rt->gameObject()->AddComponent<ButtonCtrl>();
    button->onClick = [this] { ++clicks; };
    button->onDisable = [this] { ++disabledPresses; };
    // The layout is brought up to date so that pointer positions worked out from the rectangles
    // hit the button.
    engine::Canvas::UpdateLayouts();
  }
  std::string State() const { return button->GetAnimator()->GetCurrentAnimatorStateInfo(0).name; }

  ButtonCtrl* button = nullptr;
  engine::Text* text = nullptr;
  int clicks = 0;
  int disabledPresses = 0;
};

// Unscaled time keeps the press animation, and whatever waits on it, running while the game's time
// scale is 0.
TEST_F(ButtonTest, BuildsItsAnimatorFromTheStyleOnUnscaledTime) {
  ASSERT_NE(button->GetAnimator(), nullptr);
  EXPECT_EQ(button->GetAnimator()->updateMode, engine::Animator::UpdateMode::UnscaledTime);
  EXPECT_EQ(button->GetAnimator()->runtimeAnimatorController()->name(), "ButtonPlayCtrlRunTime_ButtonCtrl_Scale");
  EXPECT_EQ(button->ButtonCtrl_DownString, "Game/UI/Button/ButtonCtrl_Scale_Down");
  EXPECT_EQ(button->ButtonCtrl_UpString, "Game/UI/Button/ButtonCtrl_Scale_Up");
}

TEST_F(ButtonTest, TapClicksTwoFramesAfterTheRelease) {
  // No frames are run after the release, so the count can be checked before the delayed click
  // arrives.
  ASSERT_TRUE(engine::UiTestDriver::Click("Canvas/Button", 0));
  EXPECT_EQ(clicks, 0);
  Frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressDragOutAndReleaseGivesNoClick) {
  const engine::Vector2 centre = *engine::UiTestDriver::PointOf("Canvas/Button");
  // The drag ends 400 above the centre, far past the button's half height of 50. The button must
  // still return to its up state although no click comes.
  engine::UiTestDriver::Drag(centre, centre + engine::Vector2(0, 400), 10);
  Frames(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(State(), "ButtonCtrl_Up");
}

TEST_F(ButtonTest, DisabledButtonShowsItsTipOnPressAndNeverClicks) {
  button->SetDisableTips("Reach level 5");
  button->SetEnable(false);
  EXPECT_TRUE(button->GetAnimator() != nullptr);
  // Three frames pass after the release, more than the two a click needs, so a count of 0 is not
  // just a click yet to come.
  engine::UiTestDriver::Click("Canvas/Button", 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(disabledPresses, 1);
  TipsUICtrl* tip = TipsUIManager::Instance().Find("Reach level 5");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
}

TEST_F(ButtonTest, GrayLookWhitensLabelsAndEnablingRestoresTheColoursItWasMadeWith) {
  auto* image = button->gameObject()->GetComponent<engine::Image>();
  button->SetEnable(false);
  EXPECT_TRUE(image->isGray());
  EXPECT_EQ(text->color(), engine::Color::white());
  text->SetColor(engine::Color::red());  // a later colour is not what comes back
  // Repeating the same state must do nothing: applying the look again would turn the red label
  // white.
  button->SetEnable(false);              // no change: the look stays
  EXPECT_EQ(text->color(), engine::Color::red());
  button->SetEnable(true);
  EXPECT_FALSE(image->isGray());
  EXPECT_EQ(text->color(), engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
}

TEST_F(ButtonTest, ANetworkButtonDropsItsClickOffline) {
  button->SetDepondNet(true);
  SaveLinks::Get().IsNetConnect = [] { return false; };
  engine::UiTestDriver::Click("Canvas/Button", 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 0u);  // the network tip is never shown
  // The link is asked anew for each click, so the same button works again without being rebuilt.
  // SaveLinks is shared, and this also leaves it connected for later tests.
  SaveLinks::Get().IsNetConnect = [] { return true; };
  engine::UiTestDriver::Click("Canvas/Button", 3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
