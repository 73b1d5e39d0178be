// The battle page's collapsible side-button groups: the open height from the active buttons (capped),
// the closed height, the arrow, and the warning mark of a closed group.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using engine::UiTestDriver;

// Builds its groups in code rather than from a shipped prefab, so that each test picks the button
// heights and with them the open height it expects. MakeGroup wires the fields but does not start
// the group: a test calls OnInit itself, then runs frames until the group has settled.
class MainUIButtonGroupTest : public MainScreenTest {
 protected:
  // A group whose column holds buttons of the given heights (padding 10 and 10, spacing 10); the
  // inactive ones do not count.
  MainUIButtonGroup* MakeGroup(const std::vector<float>& heights, const std::vector<bool>& active = {}) {
    // The root and the scroll view are both 90 high, the height the tests expect of a closed
    // group.
    engine::RectTransform* root = MakeRect("Group", canvas_->transform(), {0.5f, 0.5f}, {0.5f, 1.0f}, {120, 90});
    auto* group = root->gameObject()->AddComponent<MainUIButtonGroup>();
    engine::RectTransform* toggle = MakeRect("Btn_ShowHide", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {100, 80});
    toggle->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(true);
    group->Btn_ShowHide = toggle->gameObject()->AddComponent<ButtonCtrl>();
    group->IconArrow = MakeRect("IconArrow", toggle, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    engine::RectTransform* badge = MakeRect("RedNode", toggle, {1, 1}, {0.5f, 0.5f}, {30, 30});
    MakeRect("child", badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30});
    group->RedNode = badge->gameObject()->AddComponent<RedNodeCtrl>();
    group->ButtonScrollView = MakeRect("ButtonScrollView", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {120, 90});
    engine::RectTransform* column = MakeRect("Column", group->ButtonScrollView, {0.5f, 1}, {0.5f, 1}, {120, 0});
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = engine::RectOffset{0, 0, 10, 10};
    layout->spacing = 10.0f;
    // The layout must leave the heights alone: with control or forced expansion on, it could
    // resize the buttons, and the sums in the tests would no longer follow from the given heights.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    group->buttonLayoutGroup = layout;
    for (size_t i = 0; i < heights.size(); ++i) {
      engine::RectTransform* b = MakeRect("B" + std::to_string(i), column, {0.5f, 1}, {0.5f, 1}, {100, heights[i]});
      engine::RectTransform* dot = MakeRect("RedNode", b, {1, 1}, {0.5f, 0.5f}, {20, 20});
      MakeRect("child", dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
      dot->gameObject()->AddComponent<RedNodeCtrl>();
      // Flags may be fewer than heights; a button without a flag stays active, so an empty list
      // means that all are active. Inactive buttons still join listButtonAssign, which lets the
      // group's own count be tested.
      if (i < active.size() && !active[i]) b->gameObject()->SetActive(false);
      group->listButtonAssign.emplace_back(b->gameObject());
    }
    engine::RectTransform* effect = MakeRect("Effect", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    group->listEffect.emplace_back(effect->gameObject());
    return group;
  }
  // MakeGroup does not assign ButtonGroupSize, so this may be read only once the group has set it;
  // the tests call OnInit first.
  static float Height(MainUIButtonGroup* g) { return g->ButtonGroupSize->sizeDelta().y; }
  // The arrow's turn about z in degrees: near 180 when closed, near 0 when open.
  static float Arrow(MainUIButtonGroup* g) { return g->IconArrow->localEulerAngles().z; }

  // The base set-up comes first because it makes the scene that the canvas is put into.
  void SetUp() override {
    MainScreenTest::SetUp();
    canvas_ = MakeRect("GroupCanvas", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
    canvas_->gameObject()->AddComponent<engine::Canvas>();
  }
  engine::RectTransform* canvas_ = nullptr;
};

TEST_F(MainUIButtonGroupTest, OpensToItsActiveButtonsCappedAndClosesToItsMinimum) {
  // (button heights, active flags, open height): 3 x 120 + 20 + 2 x 10 = 400 with an inactive button
  // left out; 4 x 212.5 + 20 + 3 x 10 = 900, capped at 620.
  const std::vector<std::tuple<std::vector<float>, std::vector<bool>, float>> cases = {
      {{120, 120, 500, 120}, {true, true, false, true}, 400.0f},
      {{212.5f, 212.5f, 212.5f, 212.5f}, {}, 620.0f},
  };
  // Each case goes through a whole cycle on a group of its own: settled closed, one click, settled
  // open. The 60 frames give the height and the arrow time to reach their ends before they are
  // compared.
  for (const auto& [heights, active, open] : cases) {
    MainUIButtonGroup* g = MakeGroup(heights, active);
    g->OnInit();
    UiTestDriver::Frames(60);
    EXPECT_FALSE(g->isShow);
    EXPECT_FLOAT_EQ(Height(g), 90.0f);
    EXPECT_NEAR(Arrow(g), 180.0f, 0.5f);
    EXPECT_FALSE(g->listEffect[0]->activeSelf());
    ASSERT_TRUE(UiTestDriver::Click(PathOf(g->Btn_ShowHide->gameObject())));
    UiTestDriver::Frames(60);
    EXPECT_TRUE(g->isShow);
    EXPECT_NEAR(Height(g), open, 0.01f);
    EXPECT_NEAR(Arrow(g), 0.0f, 0.5f);
    EXPECT_TRUE(g->listEffect[0]->activeSelf());
    EXPECT_FALSE(g->RedNode->gameObject()->activeSelf());
    // The next case builds a group of the same name and clicks it by path, so this one has to be
    // gone first; the frame lets the removal take effect.
    engine::Object::Destroy(g->gameObject());
    UiTestDriver::Frames(1);
  }
}

// Three buttons of 120 open to 3 x 120 + 20 + 2 x 10 = 400, so a height strictly between 90 and
// 400 shows that the movement is still under way when it is reversed.
TEST_F(MainUIButtonGroupTest, ClosingWhileOpeningTurnsBackAtOnceAndAClosedGroupWarnsOfBadgesInside) {
  MainUIButtonGroup* g = MakeGroup({120, 120, 120});
  g->OnInit();
  UiTestDriver::Frames(60);
  // The argument reads the other way round from what one may expect: false opens the group and
  // true closes it.
  g->ShowHideButton(false);
  UiTestDriver::Frames(12);  // partway up
  const float partway = Height(g);
  EXPECT_GT(partway, 90.0f);
  EXPECT_LT(partway, 400.0f);
  g->ShowHideButton(true);
  UiTestDriver::Frames(2);
  // Two frames after the reversal the group is already lower than where it was caught; had it
  // finished opening first, it would be higher.
  EXPECT_LT(Height(g), partway);
  UiTestDriver::Frames(60);
  EXPECT_FLOAT_EQ(Height(g), 90.0f);
  // No badge on inside: no warning; one on: the closed group warns; opening hides the warning.
  for (auto& badge : g->groupButtonNoti) badge->SetValue(0);
  // OnOpen works the warning out anew from the badges inside, so the test calls it after each
  // change of a badge.
  g->OnOpen();
  EXPECT_FALSE(g->RedNode->childActive());
  g->groupButtonNoti[1]->SetValue(1);
  g->OnOpen();
  EXPECT_TRUE(g->RedNode->childActive());
  g->ShowHideButton(false);
  // No frame is run in between: the warning's object goes off within the call that starts the
  // opening, not when the opening ends.
  EXPECT_FALSE(g->RedNode->gameObject()->activeSelf());
}

}  // namespace
