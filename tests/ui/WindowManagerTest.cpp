// The window table and the window manager: rows by id, layers by class name, opening and closing by the
// battle state, the lists and their events, group closes, the currency switch, the counted mask, the
// back key, the view cache and its trimming, and the hooks a window gets per opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/core/Registries.h"
#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/Notification.h"
#include "src/ui/UIResourceDefine.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

std::vector<std::string> g_hooks;
int32_t g_gameState = 0;
float g_now = 0.0f;

// A window of a later subsystem, standing in under its row's class name.
class FakeWindow : public WindowMediator {
 public:
  explicit FakeWindow(std::string name) : WindowMediator(std::move(name), "LoadingUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"Own"}; }
  void OnRegisterBefore() override { g_hooks.push_back("Before"); }
  void OnRegisterOnce() override { g_hooks.push_back("Once"); }
  void OnRegisterEvery() override { g_hooks.push_back("Every"); }
  void OnLanguageChange() override { g_hooks.push_back("Language"); }
  void OnHandleNotification(const Notification& n) override { g_hooks.push_back("Handle:" + n.Name); }
  void OnRemoveAfter() override { g_hooks.push_back("RemoveAfter"); }
};

template <const char* Name>
class Fake : public FakeWindow {
 public:
  Fake() : FakeWindow(Name) {}
};

// A MediatorBase window whose view has no "offset" controller.
class NoOffsetWindow : public MediatorBase {
 public:
  NoOffsetWindow() : MediatorBase("EquipInfoModuleMediator", "LoadingUIPanel") {}
};

constexpr char kSetting[] = "SettingMediator";            // 6: out of battle, pop-up
constexpr char kBattle[] = "BattleModuleMediator";        // 3: in battle
constexpr char kPause[] = "PauseModuleMediator";          // 24: in battle, pop-up
constexpr char kGameOver[] = "GameOverModuleMediator";    // 2: in battle, no back
constexpr char kCheck[] = "CheckBattleInMediator";        // 52: out of battle, no back
constexpr char kCurrency[] = "CurrencyModuleMediator";    // 26 and 32
constexpr char kChange[] = "ChangeAccountMediator";       // 7: any time
constexpr char kMain[] = "MainModuleMediator";            // 1
constexpr char kChoose[] = "ChooseSkillModuleMediator";   // 11: in battle, no back
constexpr char kRate[] = "RateModuleMediator";            // 25: in battle

class WindowManagerTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    // The test's windows stand in place of whatever the game registered under their names.
    auto& registry = Registries::Game().windows;
    fakes.push_back(registry.Override<Fake<kSetting>>(kSetting));
    fakes.push_back(registry.Override<Fake<kBattle>>(kBattle));
    fakes.push_back(registry.Override<Fake<kPause>>(kPause));
    fakes.push_back(registry.Override<Fake<kGameOver>>(kGameOver));
    fakes.push_back(registry.Override<Fake<kCheck>>(kCheck));
    fakes.push_back(registry.Override<Fake<kCurrency>>(kCurrency));
    fakes.push_back(registry.Override<Fake<kChange>>(kChange));
    fakes.push_back(registry.Override<Fake<kMain>>(kMain));
    fakes.push_back(registry.Override<Fake<kChoose>>(kChoose));
    fakes.push_back(registry.Override<Fake<kRate>>(kRate));
    fakes.push_back(registry.Override<NoOffsetWindow>("EquipInfoModuleMediator"));
    InstallUiLinks();
    g_gameState = 0;
    UiLinks::Get().GetGameState = [] { return g_gameState; };
    UiLinks::Get().SetGameState = [](int32_t s) { g_gameState = s; };
    WindowMediator::NowSource = [] { return g_now; };
    g_now = 0.0f;
    WindowUI::ResetForTest();
    g_hooks.clear();
  }
  void TearDown() override {
    WindowUI::ResetForTest();
    WindowMediator::NowSource = nullptr;
    UiWidgetTest::TearDown();
    fakes.clear();
  }
  static std::vector<int32_t> Ids(const std::vector<WindowID>& list) {
    std::vector<int32_t> out;
    for (WindowID id : list) out.push_back(static_cast<int32_t>(id));
    return out;
  }
  static void Show(int32_t id) { WindowUI::ShowWindow(static_cast<WindowID>(id)); }
  static void Close(int32_t id) { WindowUI::CloseWindow(static_cast<WindowID>(id)); }
  static bool Open(int32_t id) { return WindowUI::IsWindowOpened(static_cast<WindowID>(id)); }
  std::vector<std::unique_ptr<engine::ClassRegistry<WindowMediator>::ScopedOverride>> fakes;
};

TEST_F(WindowManagerTest, EveryIdButSixtyNineHasOneRowInTableOrder) {
  EXPECT_EQ(UIResourceDefine::Rows().size(), 128u);
  for (int32_t id = 0; id <= 130; ++id) {
    const bool expected = id >= 1 && id <= 129 && id != 69;
    EXPECT_EQ(UIResourceDefine::Get(static_cast<WindowID>(id)) != nullptr, expected) << id;
  }
  const auto& rows = UIResourceDefine::Rows();
  std::vector<int32_t> head;
  for (size_t i = 0; i < 4; ++i) head.push_back(static_cast<int32_t>(rows[i].first));
  EXPECT_EQ(head, (std::vector<int32_t>{1, 4, 2, 3}));
  std::vector<int32_t> unrecorded;
  for (const auto& row : rows) {
    if (row.second.State == 3) unrecorded.push_back(static_cast<int32_t>(row.first));
  }
  EXPECT_EQ(unrecorded, (std::vector<int32_t>{26, 73}));

  struct Case {
    int32_t id;
    const char* className;
    int32_t layer;
    bool pop;
    int32_t state;
    bool back;
  };
  const Case cases[] = {
      {1, "MainModuleMediator", 0, false, 0, true},       {2, "GameOverModuleMediator", 2, false, 1, false},
      {9, "MaskModuleMediator", 7, false, 2, true},       {22, "PopWindowMediator", 4, true, 2, true},
      {26, "CurrencyModuleMediator", 5, false, 3, true},  {32, "CurrencyModuleMediator", 0, false, 2, true},
      {57, "NetDoingMediator", 8, false, 2, true},        {66, "PopWindowOneMediator", 6, true, 2, true},
      {95, "ConfirmPopupMediator", 4, true, 0, true},     {119, "ShopDailyMeditor", 3, true, 0, true},
      {129, "RewardsWithSelectionMediator", 6, true, 0, false},
  };
  for (const Case& c : cases) {
    const UIResourceDefine::WindowData* row = UIResourceDefine::Get(static_cast<WindowID>(c.id));
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(row->ClassName, c.className) << c.id;
    EXPECT_EQ(static_cast<int32_t>(row->LayerType), c.layer) << c.id;
    EXPECT_EQ(row->isPop, c.pop) << c.id;
    EXPECT_EQ(row->State, c.state) << c.id;
    EXPECT_EQ(row->canGoBack, c.back) << c.id;
  }
  // Lookups by name stop at the first row: the currency bars take row 26's layer.
  EXPECT_EQ(UIResourceDefine::GetWindowLayerType("CurrencyModuleMediator"), WindowMediator::LayerType::eFront2);
  EXPECT_EQ(UIResourceDefine::GetWindowLayerType("NoSuchMediator"), WindowMediator::LayerType::eRoot);
  EXPECT_FALSE(UIResourceDefine::GetWindowPop("NoSuchMediator"));
}

TEST_F(WindowManagerTest, TheBattleStateDecidesWhatOpensAndTheGroupCloses) {
  std::vector<std::string> events;
  WindowUI::OnInGameWindowOpen.Add([&](WindowID id, const std::vector<WindowID>&) {
    events.push_back("open " + std::to_string(static_cast<int32_t>(id)));
  });
  WindowUI::OnInGameWindowClose.Add([&](WindowID id, const std::vector<WindowID>&) {
    events.push_back("close " + std::to_string(static_cast<int32_t>(id)));
  });
  Show(24);  // in-battle window on the main screen: silently nothing
  EXPECT_FALSE(Open(24));
  Show(6);
  Show(7);
  Show(26);  // recorded nowhere, no event
  EXPECT_EQ(Ids(WindowUI::AllList()), (std::vector<int32_t>{6, 7}));
  EXPECT_EQ(Ids(WindowUI::OutGameList()), (std::vector<int32_t>{6}));
  Show(3);  // into battle: the out-of-battle windows close, any-time ones stay
  EXPECT_EQ(g_gameState, 1);
  EXPECT_FALSE(Open(6));
  EXPECT_TRUE(Open(7));
  EXPECT_TRUE(Open(26));
  Show(24);
  EXPECT_EQ(Ids(WindowUI::InGameList()), (std::vector<int32_t>{3, 24}));
  Show(1);  // back to the main screen: the in-battle windows close
  EXPECT_EQ(g_gameState, 0);
  EXPECT_FALSE(Open(3));
  EXPECT_FALSE(Open(24));
  EXPECT_TRUE(Open(1));
  EXPECT_TRUE(WindowUI::isRootWindow());
  EXPECT_EQ(Ids(WindowUI::AllList()), (std::vector<int32_t>{7, 1}));
  EXPECT_EQ(events, (std::vector<std::string>{"open 6", "open 7", "close 6", "open 3", "open 24", "close 3",
                                              "close 24", "open 1"}));
}

TEST_F(WindowManagerTest, OpeningAnOpenWindowRecordsNothingAndARowlessIdOpensNothing) {
  Show(1);
  int opens = 0;
  WindowUI::OnInGameWindowOpen.Add([&](WindowID, const std::vector<WindowID>&) { ++opens; });
  Show(6);
  Show(6);  // a double tap
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(Ids(WindowUI::AllList()), (std::vector<int32_t>{1, 6}));
  Close(6);
  EXPECT_FALSE(Open(6));
  EXPECT_TRUE(WindowUI::isRootWindow());

  engine::LogCapture log;
  Show(69);
  Show(400);
  WindowUI::CloseWindow(static_cast<WindowID>(69));
  EXPECT_TRUE(log.Contains("no window row for id 69"));
  EXPECT_TRUE(log.Contains("no window row for id 400"));
  // A row whose class is not built yet: one report, nothing recorded, not open.
  Show(47);
  EXPECT_TRUE(log.Contains("window 47 has no class ShopMediator"));
  EXPECT_FALSE(Open(47));
  EXPECT_EQ(Ids(WindowUI::AllList()), (std::vector<int32_t>{1}));
}

TEST_F(WindowManagerTest, WhetherAWindowIsOpenFollowsItsMediatorHoweverItComesOrGoes) {
  // Each change is asked about just before and just after, so that a stale answer would show. A plain
  // mediator, past the window manager, does nothing else when it comes or goes.
  EXPECT_FALSE(Open(25));
  Facade::Instance().RegisterMediator(std::make_shared<Mediator>(kRate));
  EXPECT_TRUE(Open(25));
  EXPECT_FALSE(Open(24));
  Facade::Instance().RemoveMediator(kRate);
  EXPECT_FALSE(Open(25));
  Show(1);
  Show(6);
  EXPECT_TRUE(Open(6));
  Close(6);
  EXPECT_FALSE(Open(6));
  // A row whose mediator registers under a shared name: open from the moment the name is shared.
  Facade::Instance().RegisterMediator(std::make_shared<FakeWindow>("SharedRateMediator"));
  EXPECT_FALSE(Open(25));
  WindowUI::ShareMediatorName(kRate, "SharedRateMediator");
  EXPECT_TRUE(Open(25));
  WindowUI::ShareMediatorName(kRate, kRate);  // the row's own name again, for the other tests
  EXPECT_FALSE(Open(25));
  Facade::Instance().RemoveMediator("SharedRateMediator");
}

TEST_F(WindowManagerTest, TheCurrencyBarRestoresTheEarlierOneOneLevelDeep) {
  Show(1);
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  WindowUI::ShowCurrency(WindowID::WindowID_CurrencyBattleKey);
  EXPECT_EQ(WindowUI::CurrentCurrencyID(), WindowID::WindowID_CurrencyBattleKey);
  EXPECT_EQ(WindowUI::BeforeCurrencyID(), WindowID::WindowID_Currency);
  WindowUI::CloseCurrency();
  EXPECT_EQ(WindowUI::CurrentCurrencyID(), WindowID::WindowID_Currency);
  EXPECT_EQ(WindowUI::BeforeCurrencyID(), WindowID::WindowID_Invaild);
  EXPECT_TRUE(Open(26));
  WindowUI::CloseCurrency();
  EXPECT_EQ(WindowUI::CurrentCurrencyID(), WindowID::WindowID_Invaild);
  EXPECT_FALSE(Open(26));
}

TEST_F(WindowManagerTest, TheMaskCountIsNotClamped) {
  struct Step {
    bool show;
    int32_t count;
    bool open;
  };
  const Step steps[] = {{true, 1, true},   {true, 2, true},  {false, 1, true}, {false, 0, false},
                        {false, -1, false}, {true, 0, false}, {true, 1, true}};
  int i = 0;
  for (const Step& s : steps) {
    WindowUI::ShowMask(s.show);
    EXPECT_EQ(WindowUI::MaskCount(), s.count) << i;
    EXPECT_EQ(Open(9), s.open) << i;
    ++i;
  }
}

TEST_F(WindowManagerTest, TheBackKeyInAndOutOfBattle) {
  struct Case {
    const char* what;
    bool battle;
    std::vector<int32_t> open;
    bool guide;
    std::vector<int32_t> after;
  };
  const std::vector<Case> cases = {
      {"main screen stays", false, {1}, false, {1}},
      {"a pop-up closes", false, {1, 6}, false, {1}},
      {"a window that cannot go back stays", false, {1, 52}, false, {1, 52}},
      {"battle on top opens pause", true, {3}, false, {3, 24}},
      {"a closable battle pop-up closes", true, {3, 25}, false, {3}},
      {"a window that cannot go back opens pause", true, {3, 11}, false, {3, 11, 24}},
      {"game over ignores it", true, {3, 2}, false, {3, 2}},
      {"the first-battle guide ignores it", true, {3}, true, {3}},
  };
  for (const Case& c : cases) {
    WindowUI::ResetForTest();
    g_gameState = 0;
    UiLinks::Get().BattleNeedGuide = [&c] { return c.guide; };
    if (c.battle) g_gameState = 1;
    for (int32_t id : c.open) Show(id);
    WindowUI::ReturnPreviousWindow();
    EXPECT_EQ(Ids(WindowUI::AllList()), c.after) << c.what;
  }
}

TEST_F(WindowManagerTest, HooksPerOpeningAndTheViewCache) {
  Show(1);
  Show(6);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Before", "Once", "Every", "Language", "Before", "Once", "Every",
                                               "Language"}));
  g_hooks.clear();
  Facade::Instance().SendNotification("PUB_LANGUAGE_UPDATE");
  Facade::Instance().SendNotification("Own");
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Language", "Handle:PUB_LANGUAGE_UPDATE", "Language",
                                               "Handle:PUB_LANGUAGE_UPDATE", "Handle:Own", "Handle:Own"}));
  auto mediator = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance().RetrieveMediator(kSetting));
  ASSERT_TRUE(mediator);
  engine::GameObject* view = mediator->View();
  engine::GameObject* frame = mediator->PopupParent();
  ASSERT_NE(frame, nullptr);  // a pop-up sits in its frame
  EXPECT_EQ(view->transform()->parent(), frame->transform());
  g_hooks.clear();
  Close(6);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"RemoveAfter"}));
  EXPECT_TRUE(view->activeSelf());  // the view stays inside the frame, the frame goes 0.15 s later
  EXPECT_TRUE(frame->activeSelf());
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(0.02f);
  EXPECT_FALSE(frame->activeSelf());
  engine::Time::SetTimeScale(1.0f);

  g_now = 100.0f;
  g_hooks.clear();
  Show(6);  // from the cache: no load, no Once, on top again
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Before", "Every", "Language"}));
  auto again = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance().RetrieveMediator(kSetting));
  EXPECT_EQ(again->View(), view);
  EXPECT_TRUE(frame->activeSelf());
  Close(6);

  // Trimming goes by the last opening's age, one view per tick, never an open window's.
  g_now = 250.0f;
  WindowUI::OnUpdate();
  EXPECT_EQ(WindowMediator::CacheList().size(), 2u);
  g_now = 281.0f;
  WindowUI::OnUpdate();
  ASSERT_EQ(WindowMediator::CacheList().size(), 1u);
  EXPECT_EQ(WindowMediator::CacheList()[0].name, kMain);
  g_now = 1000.0f;
  WindowUI::OnUpdate();
  EXPECT_EQ(WindowMediator::CacheList().size(), 1u);  // Main is open
  g_hooks.clear();
  Show(6);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Before", "Once", "Every", "Language"}));
}

// Templates read ahead of their windows go one a frame, on the unscaled clock (a loading cover pauses
// the game), each once; a missing one is left to its window's opening to report. Reading ahead builds
// no view: the first opening still runs the window's once-only hook.
TEST_F(WindowManagerTest, WarmedTemplatesAreReadOneAFrameAndBuildNoView) {
  engine::LogCapture log;
  engine::Time::SetTimeScale(0.0f);
  WindowMediator::WarmTemplates({"UIPanel/LoadingUIPanel", "UIPanel/NoSuchPanel", "UIPanel/LoadingUIPanel"});
  WindowMediator::WarmTemplates({WindowMediator::PopUpParentPath});
  WindowMediator::WarmAtlases({"uicommon"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 4u);
  Frames(1);
  EXPECT_EQ(WindowMediator::WarmingCount(), 3u);
  Frames(5);
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_TRUE(WindowMediator::CacheList().empty());
  Show(6);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Before", "Once", "Every", "Language"}));
  // A template read before is not queued again; an atlas is asked again (the sprite cache lets go).
  WindowMediator::WarmTemplates({WindowMediator::PopUpParentPath, "UIPanel/LoadingUIPanel"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  WindowMediator::WarmAtlases({"uicommon"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 1u);
}

// Templates asked for inside a frame (the start's first frame, a battle's opening) are not read in that
// frame, which is busy building windows already, but from the next one on.
TEST_F(WindowManagerTest, TemplatesAskedForInAFrameAreReadFromTheNextFrame) {
  engine::Time::SetTimeScale(0.0f);
  bool asked = false;
  const int hook = engine::FrameLoop::AddHook(engine::FramePhase::PreUpdate, [&asked] {
    if (asked) return;
    asked = true;
    WindowMediator::WarmTemplates({"UIPanel/LoadingUIPanel", WindowMediator::PopUpParentPath});
  });
  Frames(1);
  EXPECT_EQ(WindowMediator::WarmingCount(), 2u);
  Frames(1);
  EXPECT_EQ(WindowMediator::WarmingCount(), 1u);
  Frames(1);
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  engine::FrameLoop::RemoveHook(hook);
  engine::Time::SetTimeScale(1.0f);
}

// A window that keeps its view in the cache opens without its template: warming it reads nothing, shut
// or open; once the trimmer has let the view go, the template is read again ahead of the next opening.
TEST_F(WindowManagerTest, AWindowWhoseViewIsKeptIsNotWarmed) {
  Show(6);  // the fakes' windows all show the loading view
  WindowMediator::WarmTemplates({"UIPanel/LoadingUIPanel"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  Close(6);
  Frames(10);
  WindowMediator::WarmTemplates({"UIPanel/LoadingUIPanel"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  WindowMediator::RemoveCache(kSetting);
  WindowMediator::WarmTemplates({"UIPanel/LoadingUIPanel"});
  EXPECT_EQ(WindowMediator::WarmingCount(), 1u);
}

// The font sizes of a template's texts are readied after it is read, under the same paused clock, and the
// queue ends with the templates: nothing waits for a window that may never open.
TEST_F(WindowManagerTest, TheFontSizesOfWarmedTemplatesAreReadiedAndTheQueueEnds) {
  engine::LogCapture log;
  engine::Time::SetTimeScale(0.0f);
  WindowMediator::WarmTemplates({"UIPanel/ConfirmPopupUIPanel", "UIPanel/CurrencyUIPanel"});
  EXPECT_EQ(WindowMediator::WarmingFontCount(), 0u);  // nothing is known of a template before it is read
  Frames(20);
  EXPECT_EQ(WindowMediator::WarmingCount(), 0u);
  EXPECT_EQ(WindowMediator::WarmingFontCount(), 0u);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_TRUE(WindowMediator::CacheList().empty());
}

TEST_F(WindowManagerTest, ReopeningMainKeepsOnlyTheOverlays) {
  Show(1);
  Show(6);
  Show(7);
  WindowUI::ShowMask(true);
  WindowUI::ReOpenMain();
  EXPECT_FALSE(Open(6));
  EXPECT_FALSE(Open(7));
  EXPECT_TRUE(Open(9));
  EXPECT_TRUE(Open(1));
  EXPECT_EQ(Ids(WindowUI::AllList()), (std::vector<int32_t>{1}));
  EXPECT_TRUE(WindowUI::GetOnlyMain());
}

TEST_F(WindowManagerTest, AMediatorBaseViewWithoutOffsetIsReportedOnceAndSkipped) {
  engine::LogCapture log;
  Show(27);
  EXPECT_TRUE(Open(27));
  Facade::Instance().SendNotification("PUB_LANGUAGE_UPDATE");
  Close(27);
  const std::string text = log.Text();
  const std::string report = "EquipInfoModuleMediator view has no offset controller";
  const size_t first = text.find(report);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find(report, first + 1), std::string::npos);
}

}  // namespace
