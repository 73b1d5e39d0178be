// The reward pop-ups played headless: the reward list's layout for 1 to 5 and 20 rewards, its close
// before the last icon (currencies still fly, the callback runs), a second list waiting for the first,
// the reveal through the single-reward window, and the preview bubble kept inside its area.
#include <gtest/gtest.h>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameNode.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/ui/Facade.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

// Path of the object that carries RewardSimpleUICtrl. The tests append child names to it and take
// a nullptr from Find as "not shown".
const std::string kList = "UIRoot/FrontMask/RewardSimpleMediator/RewardSimpleUIPanel/offset";

// Makes n currency rewards with ids alternating between 1 and 2 and amounts rising from 10:
// Golds(3) gives (1, 10), (2, 11), (1, 12). Golds(0) would be an empty list.
std::vector<DropModel::DropData> Golds(int n) {
  std::vector<DropModel::DropData> list;
  for (int i = 0; i < n; ++i) list.emplace_back(PropType::eCurrency, i % 2 == 0 ? 1 : 2, 10 + i);
  return list;
}

class RewardWindowsTest : public UiWindowTest {
 protected:
  // Looks the control up anew on each call, so no pointer is kept across a closing and reopening.
  // It gives nullptr while the path is not found.
  RewardSimpleUICtrl* List() {
    engine::GameObject* o = UiTestDriver::Find(kList);
    return o != nullptr ? o->GetComponent<RewardSimpleUICtrl>() : nullptr;
  }
  // Collects the active children only, in child order; the layout checks rely on that order for
  // the first and the last icon. List() is used without a check, so the window must be open when
  // this is called.
  std::vector<engine::Transform*> Icons() {
    std::vector<engine::Transform*> shown;
    for (engine::Transform* t : List()->itemparent->transform()->children()) {
      if (t->gameObject()->activeSelf()) shown.push_back(t);
    }
    return shown;
  }
};

TEST_F(RewardWindowsTest, TheListLaysOutRowsOfUpToFourAndAtMostFourRowsOfBackground) {
  struct Case { int n; int columns; float bgHeight; float areaHeight; };
  // Rows are the reward count divided by four, rounded up, and a height is 140 per row plus 140.
  // Five rewards make 2 rows: 420 for both. Twenty make 5 rows: the area grows to 840 while the
  // background stops at 4 rows, 700.
  const Case cases[] = {{1, 1, 280, 280}, {3, 3, 280, 280}, {4, 4, 280, 280}, {5, 4, 420, 420}, {20, 4, 700, 840}};
  for (const Case& c : cases) {
    WindowUI::ShowRewardSimple(Golds(c.n), nullptr);
    UiTestDriver::Frames(40);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->itembg->sizeDelta().y, c.bgHeight) << c.n;
    EXPECT_EQ(List()->itemparent->sizeDelta().y, c.areaHeight) << c.n;
    std::vector<engine::Transform*> icons = Icons();
    // This has to stop the test on a mismatch, because icons[0] and icons.back() are read next.
    ASSERT_EQ(static_cast<int>(icons.size()), c.n);
    // The first row is centred: its first icon at -(columns - 1) x 70.
    EXPECT_FLOAT_EQ(icons[0]->localPosition().x, -(c.columns - 1) * 70.0f) << c.n;
    EXPECT_FLOAT_EQ(icons[0]->localPosition().y, -70.0f);
    // Integer division gives the last icon's row counted from 0: for 5 rewards 4 / 4 = 1, so y is
    // -210; for 20 rewards 19 / 4 = 4, so y is -630.
    EXPECT_FLOAT_EQ(icons.back()->localPosition().y, -70.0f - ((c.n - 1) / c.columns) * 140.0f);
    EXPECT_NE(UiTestDriver::Find(kList + "/TapToClose/child"), nullptr) << c.n;
    if (c.n == 5) Shot("RewardSimple");
    // Each case closes its window and lets frames pass, since a list asked for while another is
    // open would wait behind it and the next case would measure the old layout.
    WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    UiTestDriver::Frames(40);
  }
}

TEST_F(RewardWindowsTest, ClosingEarlyStillFliesAndCallsBackAndASecondListWaits) {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  LocalSave* save = LocalSave::Instance();
  // The save gets the same 30 gold that the first list shows, so that after the flight Show_Gold
  // can be compared with the gold really owned.
  save->Modify_Gold(30, false, "Test");
  int first = 0;
  int second = 0;
  WindowUI::ShowRewardSimple({DropModel::DropData(PropType::eCurrency, 1, 30), DropModel::DropData(PropType::eEquip, 1010101, 1)},
                             [&] { ++first; });
  // Asked for while the first list is still open, so it has to wait; its own counter shows when it
  // has been closed.
  WindowUI::ShowRewardSimple(Golds(2), [&] { ++second; });
  // Two frames are too few for the last icon to appear, which makes the tap below an early close.
  UiTestDriver::Frames(2);
  EXPECT_EQ(UiTestDriver::Find(kList + "/TapToClose/child"), nullptr);  // not all shown yet
  // A tap beside the panel (the icons in the middle take their own taps).
  UiTestDriver::FingerDown(0, {100, 1100});
  // A frame between press and release lets the UI handle them as two separate events.
  UiTestDriver::Frames(1);
  UiTestDriver::FingerUp(0, {100, 1100});
  UiTestDriver::Frames(3);
  EXPECT_EQ(first, 1);
  // Still 0: the tap must end the first list only and must not reach the waiting one.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(WindowUI::MaskCount(), 1);  // the gold is flying
  UiTestDriver::Frames(110);  // twenty icons: the last lands after 1.67 s
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(save->GetUserInfo()->Show_Gold, save->GetGold());
  // The second list opened once the first closed.
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(Icons().size(), 2u);
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  // The callback also runs when the window is closed through WindowUI rather than by a tap, and it
  // has run before CloseWindow returns, as no frame passes in between.
  EXPECT_EQ(second, 1);
  // An empty list opens nothing and registers nothing.
  Facade::Instance().RemoveProxy(RewardSimpleProxy::NAME);
  // The proxy left by the earlier lists was removed just before, so HasProxy could be true only if
  // this call had registered one.
  WindowUI::ShowRewardSimple({}, [&] { ++first; });
  EXPECT_FALSE(Facade::Instance().HasProxy(RewardSimpleProxy::NAME));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
}

// The single-reward chest window belongs to the shop screens: a stand-in that records each entry and
// closes at once, telling the entry.
std::vector<int32_t> g_shown;
// Registered under the real mediator's name, it takes that window's place and borrows
// LoadingUIPanel as its view. Its work is done in OnRegisterEvery, which must run at each opening
// for g_shown to receive every reward.
class BoxOpenOneStandIn : public WindowMediator {
 public:
  BoxOpenOneStandIn() : WindowMediator("BoxOpenOneMediator", "LoadingUIPanel") {}

 protected:
  void OnRegisterEvery() override {
    auto proxy = Facade::Instance().RetrieveProxy("BoxOpenOneProxy");
    // The pointer form of any_cast gives nullptr for any other type, and the result is
    // dereferenced at once, so the proxy's Data must hold exactly a DropData.
    const auto* entry = std::any_cast<DropModel::DropData>(&proxy->Data);
    g_shown.push_back(entry->id);
    // Copied out because the entry lives in the proxy's Data, which may have been replaced by the
    // time the delayed call runs.
    auto onClose = entry->OnClose;
    engine::Tweens::DelayedCall(0.1f, [onClose] {
      // Closing comes before the callback: the callback may open this same window for the next
      // reward, and a close after it would shut that one instead.
      WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
      if (onClose) onClose();
    }, true);
  }
  void OnLanguageChange() override {}
};

TEST_F(RewardWindowsTest, TheRevealShowsEachRewardThenAllTogether) {
  auto box = engine::ClassRegistry<WindowMediator>::Instance().Override<BoxOpenOneStandIn>("BoxOpenOneMediator");
  // The record is a global and outlives a single run of the test, so it is emptied first.
  g_shown.clear();
  const std::string view = "UIRoot/Front2/RewardShowUIPanel/offset";
  WindowUI::ShowRewardUI({DropModel::DropData(PropType::eCurrency, 1, 5), DropModel::DropData(PropType::eEquip, 1010101, 1),
                          DropModel::DropData(PropType::eCurrency, 2, 3)});
  // Ten frames are about 0.17 s, while three rewards held for 0.1 s each need at least 0.3 s, so
  // the reveal must still be under way. The 60 frames further down leave ample time for the rest.
  UiTestDriver::Frames(10);
  auto* reveal = UiTestDriver::Find(view)->GetComponent<RewardShowUICtrl>();
  EXPECT_EQ(reveal->mState, RewardShowUICtrl::EState::eDoing);
  EXPECT_EQ(UiTestDriver::Find(view + "/CloseRoot"), nullptr);
  UiTestDriver::Frames(60);
  EXPECT_EQ(g_shown, (std::vector<int32_t>{1, 1010101, 2}));
  EXPECT_EQ(reveal->mState, RewardShowUICtrl::EState::eDone);
  EXPECT_NE(UiTestDriver::Find(view + "/GetPanel"), nullptr);
  EXPECT_TRUE(UiTestDriver::Click(view + "/CloseRoot/Button_Close"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardShow));
  // An empty list still opens the reveal; a proxy of the wrong kind is reported.
  engine::LogCapture log;
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(RewardShowProxy::NAME, 3));
  WindowUI::ShowWindow(WindowID::WindowID_RewardShow);
  EXPECT_TRUE(log.Contains("proxy is not a RewardShowProxy.Transfer."));
  // Closed again so that the last check can be met only by the opening with the empty list.
  WindowUI::CloseWindow(WindowID::WindowID_RewardShow);
  WindowUI::ShowRewardUI({});
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardShow));
}

TEST_F(RewardWindowsTest, TheBubbleKeepsItsStripInsideItsAreaAndPointsAtTheTap) {
  engine::Transform* parent = GameNode::m_Front();
  engine::GameObject* bubble = engine::GameObject::Create("Bubble", parent);
  auto* rect = bubble->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({600, 200});
  bubble->AddComponent<engine::CanvasGroup>();
  engine::GameObject* strip = engine::GameObject::Create("Strip", bubble->transform());
  strip->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 120});
  engine::GameObject* cell = engine::GameObject::Create("Cell", strip->transform());
  cell->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
  auto* vo = cell->AddComponent<ProgressRewardReviewVO>();
  vo->imgIcon = cell->AddComponent<engine::Image>();
  engine::GameObject* arrow = engine::GameObject::Create("Arrow", bubble->transform());
  arrow->AddComponent<engine::RectTransform>();
  // The bubble stays inactive while the control is added and its fields are filled, so that
  // whatever the control does on becoming active finds its references in place.
  bubble->SetActive(false);
  auto* ctrl = bubble->AddComponent<ProgressRewardReviewUICtrl>();
  ctrl->canvasGroup = bubble->GetComponent<engine::CanvasGroup>();
  ctrl->baseReward = vo;
  ctrl->panelRewards = strip->GetComponent<engine::RectTransform>();
  ctrl->objArrow = arrow;
  bubble->SetActive(true);
  // Positions are read right below, before any frame has run, so the layout is brought up to date
  // by hand.
  engine::Canvas::UpdateLayouts();
  const float centre = bubble->transform()->position().x;
  // The tapped point lies 20 inside the left end of the 600 wide bubble, whose left end is at
  // centre - 300. The strip becomes 20 + 120 x 3 = 380 wide; centred on the tap it would begin at
  // centre - 470, so it has to be pushed right until it begins at centre - 300. The arrow is not
  // pushed and stays at the tapped x.
  ctrl->SetData(Golds(3), {centre - 280, 0, 0});
  const float stripWidth = 20 + 120 * 3;
  EXPECT_FLOAT_EQ(ctrl->panelRewards->sizeDelta().x, stripWidth);
  EXPECT_FLOAT_EQ(arrow->transform()->position().x, centre - 280);
  EXPECT_FLOAT_EQ(strip->transform()->position().x - stripWidth / 2, centre - 300);  // at the left end
  // The template cell counts towards the rewards shown or is replaced by copies; either way the
  // list holds one entry per reward.
  EXPECT_EQ(ctrl->listRewards.size(), 3u);
  EXPECT_FLOAT_EQ(ctrl->canvasGroup->alpha(), 1.0f);
  UiTestDriver::Frames(200);  // 3.3 s: faded out
  EXPECT_FLOAT_EQ(ctrl->canvasGroup->alpha(), 0.0f);
}

}  // namespace
