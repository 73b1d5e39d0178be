// The infrastructure components: the caption lines, the highlight mask with its hole, the blur fade on
// game time, the tab group, the width scaler, the camera set-up, the touch feedback and the template
// creator.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/ui/HUDTouchFeedBack.h"
#include "src/ui/HighLightMask.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/SimpleTab.h"
#include "src/ui/UIBlur.h"
#include "src/ui/UICameraCtrl.h"
#include "src/ui/UILineCtrl.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UIWidthScaler.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

// Small interface components are tested on real objects: each test builds them under the fixture's
// canvas, lets frames pass and reads sizes, materials, sprites or flags back. Where time is
// measured the frames come from the inherited Frames with a chosen delta; start-up, clicks and
// touches go through UiTestDriver. The time scale and the touch callback are global, so the
// fixture puts them back in its teardown, which also runs when an ASSERT ends a test early.
class UiInfrastructureMoreTest : public UiWidgetTest {
 protected:
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    // The touch test's callback refers to a local counter of that test; left in place, a later
    // touch would write to a variable that no longer exists.
    HUDTouchFeedBack::OnTouch = nullptr;
    UiWidgetTest::TearDown();
  }
};

// Line width (W - T - 2i - 2o) / 2 on each side; a text wider than the parent gives negative lines.
TEST_F(UiInfrastructureMoreTest, CaptionLinesSpanTheParentAroundTheText) {
  engine::RectTransform* holder = MakeRect("Caption", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 50}, {0, 300});
  auto* line = holder->gameObject()->AddComponent<UILineCtrl>();
  line->SetText("Chapter");
  UILineCtrlOne* one = line->One();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->transform()->parent(), holder);
  // The expected values are built on the measured width, so they do not depend on the font's exact
  // metrics.
  const float T = one->text->preferredWidth();
  ASSERT_GT(T, 0.0f);
  struct Case { float i, o; };
  for (Case c : {Case{15, 0}, Case{30, 10}}) {
    line->SetInterval(c.i);
    line->SetOutInterval(c.o);
    // With T = 100, i = 30 and o = 10 this gives (600 - 100 - 60 - 20) / 2 = 210. The left line's
    // centre is then at -300 + 105 + 10 = -185 and the right one's at 50 + 105 + 30 = 185, so each
    // line ends 10 short of the parent's edge.
    const float L = (600 - T - 2 * c.i - 2 * c.o) / 2;
    EXPECT_NEAR(one->Image_Left->sizeDelta().x, L, 0.01f);
    EXPECT_NEAR(one->Image_Right->sizeDelta().x, L, 0.01f);
    EXPECT_NEAR(one->Image_Left->anchoredPosition().x, -300 + L / 2 + c.o, 0.01f);
    EXPECT_NEAR(one->Image_Right->anchoredPosition().x, T / 2 + L / 2 + c.i, 0.01f);
  }
  line->SetY(-20);
  EXPECT_EQ(one->rectTransform->anchoredPosition(), engine::Vector2(0, -20));
  line->SetText(std::string(80, 'W'));
  EXPECT_LT(one->Image_Left->sizeDelta().x, 0.0f);
  // Back to a short text, so that the screenshot shows lines of positive width.
  line->SetText("Chapter");
  engine::UiTestDriver::Frames(2);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/UILineOne.png"));
}

TEST_F(UiInfrastructureMoreTest, TheMaskCatchesTouchesOutsideItsTargetOnly) {
  engine::RectTransform* backdrop = MakeRect("Backdrop", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
  backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.85f, 0.8f, 0.65f, 1));
  engine::RectTransform* maskRect = MakeRect("Mask", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
  auto* mask = maskRect->gameObject()->AddComponent<HighLightMask>();
  mask->SetColor(engine::Color(0, 0, 0, 0.7f));
  engine::RectTransform* target = MakeRect("Target", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 200});
  target->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.8f, 0.3f, 1));
  target->SetSiblingIndex(1);  // over the backdrop, under the mask
  // No frame has run yet, so the layout is brought up to date by hand before the mask is asked
  // about world positions.
  engine::Canvas::UpdateLayouts();
  // The canvas centre is at (360, 640) in world units. The target sits 200 above it and covers x
  // 260 to 460 and y 790 to 890, so this point is its centre.
  const engine::Vector2 inside = {360, 640 + 200};  // world, y up
  const engine::Vector2 outside = {50, 50};
  EXPECT_TRUE(mask->IsRaycastLocationValid(inside));  // no target: everything caught
  mask->SetTarget(target);
  EXPECT_TRUE(mask->dirty());
  EXPECT_FALSE(mask->IsRaycastLocationValid(inside));
  EXPECT_TRUE(mask->IsRaycastLocationValid(outside));
  // The hole's corners are measured from the mask's centre: half of the width 200 gives -100 on
  // the left, and 200 + 50 gives 250 at the top.
  EXPECT_NEAR(mask->_targetMin.x, -100, 0.01f);
  EXPECT_NEAR(mask->_targetMax.y, 250, 0.01f);
  mask->SetTarget(target);  // the same hole: nothing to redraw
  // No frame was drawn since the flag was set, so it is this second call that clears it: the flag
  // tells whether the latest SetTarget changed the hole.
  EXPECT_FALSE(mask->dirty());
  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/HighLightMask.png"));
  // Without a target the corners go back to zero and the mask catches touches everywhere again,
  // the former hole included.
  mask->SetTarget(nullptr);
  EXPECT_EQ(mask->_targetMin, engine::Vector3());
  EXPECT_EQ(mask->_targetMax, engine::Vector3());
  EXPECT_TRUE(mask->IsRaycastLocationValid(inside));
}

TEST_F(UiInfrastructureMoreTest, TheBlurFadesOnGameTimeAndHoldsWhilePaused) {
  engine::RectTransform* rect = MakeRect("Blur", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetMaterial(engine::UIMaterial::Make("Blur", false));
  auto* blur = rect->gameObject()->AddComponent<UIBlur>();
  Frames(1, 0.05f);
  EXPECT_LT(image->material()->GetFloat("_Size"), 4.0f);
  engine::Time::SetTimeScale(0.0f);
  const float held = image->material()->GetFloat("_Size");
  // Ten frames make 0.5 s of real time, over four times the 0.12 s fade. A blur on unscaled time
  // would reach its full size here.
  Frames(10, 0.05f);
  EXPECT_FLOAT_EQ(image->material()->GetFloat("_Size"), held);
  engine::Time::SetTimeScale(1.0f);
  Frames(1, 0.05f);  // 0.1 s of game time
  EXPECT_LT(image->material()->GetFloat("_Size"), 4.0f);
  Frames(1, 0.05f);  // 0.15 s: past 0.12
  EXPECT_FLOAT_EQ(image->material()->GetFloat("_Size"), 4.0f);
  // Having reached the full size, the blur stops its own updating.
  EXPECT_FALSE(blur->bStartUpdate);
}

TEST_F(UiInfrastructureMoreTest, AClickedTabShowsItsPageAndLeavesTheOthersIdle) {
  engine::RectTransform* row = MakeRect("Tabs", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
  auto* group = row->gameObject()->AddComponent<SimpleTabGroup>();
  group->tabIdle = engine::SpriteAtlases::GetSprite("uicommon", "Button_Blue");
  group->tabActive = engine::SpriteAtlases::GetSprite("uicommon", "Button_Yellow");
  std::vector<SimpleTabButton*> buttons;
  int selected = 0;
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* b = MakeRect("Tab" + std::to_string(i), row, {0.5f, 0.5f}, {0.5f, 0.5f}, {180, 80},
                                        {-200.0f + 200.0f * i, 0});
    auto* tab = b->gameObject()->AddComponent<SimpleTabButton>();
    tab->simpleTabGroup = group;
    tab->buttonSprite = b->gameObject()->AddComponent<engine::Image>();
    tab->OnTabSelected = [&selected] { ++selected; };
    buttons.push_back(tab);
    engine::RectTransform* page = MakeRect("Page" + std::to_string(i), canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    // A page is shown and hidden through its Canvas component while its object stays active, so
    // each page needs one.
    page->gameObject()->AddComponent<engine::Canvas>();
    // Page and tab belong together by position: the click on Tab1 must show entry 1, so pages are
    // added in the order of the tabs.
    group->subTab.emplace_back(page->gameObject());
  }
  engine::UiTestDriver::Frames(1);
  // The test adds nothing to this list itself; the buttons enter their group through
  // simpleTabGroup by the end of the first frame.
  ASSERT_EQ(group->simpleTabButton.size(), 3u);
  EXPECT_TRUE(engine::UiTestDriver::Click("Canvas/Tabs/Tab1"));
  EXPECT_EQ(group->selectedTab.get(), buttons[1]);
  // All three tabs share this counter, so 1 means that the clicked tab alone was told, and once.
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(buttons[1]->buttonSprite->sprite(), group->tabActive);
  EXPECT_EQ(buttons[0]->buttonSprite->sprite(), group->tabIdle);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(group->subTab[i]->GetComponent<engine::Canvas>()->enabled(), i == 1) << i;
  }
}

TEST_F(UiInfrastructureMoreTest, ScalerCameraTouchAndCreator) {
  // Set before the first frame, in which the scaler applies it to all three axes and then turns
  // itself off.
  GameLogic::WidthScaleAll = 0.75f;
  engine::RectTransform* scaled = MakeRect("Scaled", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* scaler = scaled->gameObject()->AddComponent<UIWidthScaler>();
  auto* camera = scaled->gameObject()->AddComponent<UICameraCtrl>();
  (void)camera;
  // The touch feedback jumps to the touch (lower-left origin, its own size) and tells OnTouch.
  engine::RectTransform* fx = MakeRect("Fx", canvas, {0, 0}, {0.5f, 0.5f}, {720, 1280});
  auto* feedback = canvas->gameObject()->AddComponent<HUDTouchFeedBack>();
  feedback->fxTouch = fx;
  int touches = 0;
  HUDTouchFeedBack::OnTouch = [&touches] { ++touches; };
  engine::UiTestDriver::Frames(1);
  EXPECT_EQ(scaled->localScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
  EXPECT_FALSE(scaler->enabled());
  // The camera component is gone after one frame, so the pointer from AddComponent must not be
  // used past that point.
  EXPECT_EQ(scaled->gameObject()->GetComponent<UICameraCtrl>(), nullptr);
  engine::Input::PointerDown(0, {180, 320});  // design pixels, y down
  // Press and release each get a frame of their own; the count of 1 below shows that the release
  // is not taken for another touch.
  engine::UiTestDriver::Frames(1);
  engine::Input::PointerUp(0, {180, 320});
  engine::UiTestDriver::Frames(1);
  EXPECT_EQ(touches, 1);
  EXPECT_NEAR(fx->anchoredPosition().x, 180, 0.01f);
  // Input counts y downwards and the rect upwards from the lower left corner: 1280 - 320 = 960.
  EXPECT_NEAR(fx->anchoredPosition().y, 960, 0.01f);
  GameLogic::WidthScaleAll = 1.0f;

  PropOneEquip* icon = UIResourceCreator::Instance().GetPropOneEquip(canvas);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent(), canvas);
  EXPECT_NE(UIResourceCreator::Instance().GetUILineOne(), nullptr);
  engine::LogCapture log;
  // Both failures give null: a path whose template lacks the asked component, and a path with no
  // template.
  EXPECT_EQ(UIResourceCreator::Instance().Get<PropOneEquip>("UIPanel/ACommon/UILineOne"), nullptr);
  EXPECT_EQ(UIResourceCreator::Instance().Create("UIPanel/Nothing/Here"), nullptr);
}

}  // namespace
