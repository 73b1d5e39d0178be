// The push-reward window and the server notice on their shipped views: the reward icons' places, the
// notice's duration; pictures of the seven account windows in each language.
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/launch/AccountWindowsTestEnv.h"

namespace {

using namespace account_windows_test;  // NOLINT(google-build-using-namespace)

// Counts rise by 100 and the ids alternate, so Rewards(3) gives id 1 with 100, id 2 with 200 and
// id 1 with 300. Zero gives an empty list.
std::vector<DropModel::DropData> Rewards(int32_t n) {
  std::vector<DropModel::DropData> list;
  for (int32_t i = 0; i < n; ++i) {
    DropModel::DropData entry;
    entry.type = PropType::eCurrency;
    entry.id = i % 2 == 0 ? 1 : 2;  // gold, gems
    entry.count = 100 * (i + 1);
    list.push_back(entry);
  }
  return list;
}

TEST_F(AccountWindowsTest, ThePushRewardsStandInRowsOfFourCentredOnTheContent) {
  struct Case {
    int32_t n;
    std::vector<std::pair<float, float>> places;
    float contentY;
  };
  // Icons stand 140 apart. Three are centred as -140, 0, 140; a full row of four starts at -1.5 *
  // 140 = -210. The fifth opens a second row at the left edge of the first, 140 lower, and the
  // content rises by half of that, 70, to keep both rows centred.
  const Case cases[] = {
      {3, {{-140, 0}, {0, 0}, {140, 0}}, 0},
      {5, {{-210, 0}, {-70, 0}, {70, 0}, {210, 0}, {-210, -140}}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    WindowUI::ShowPushNotiReward(Rewards(c.n), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
    // A single frame is too short for the last icon, which is what lets the hidden tap hint be
    // seen; the 30 frames further down are enough for all of them.
    UiTestDriver::Frames(1);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PushNotiReward));
    auto* ctrl = UiTestDriver::Find(kPush)->GetComponent<PushNotiRewardUICtrl>();
    ASSERT_NE(ctrl, nullptr);
    // The tap hint waits for the last icon.
    EXPECT_FALSE(Active(std::string(kPush) + "/TapToClose/child"));
    UiTestDriver::Frames(30);
    EXPECT_TRUE(Active(std::string(kPush) + "/TapToClose/child"));
    EXPECT_EQ(ctrl->child->anchoredPosition().y, c.contentY);
    std::vector<std::pair<float, float>> places;
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) {
      // Inactive children take no place in the layout and would add positions that the expected
      // list does not have.
      if (!t->gameObject()->activeSelf()) continue;
      auto* r = t->gameObject()->GetComponent<engine::RectTransform>();
      // Collected in child order, so the comparison checks the sequence of the icons as well as
      // their places.
      places.emplace_back(r->anchoredPosition().x, r->anchoredPosition().y);
    }
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(UiTestDriver::ReadText(std::string(kPush) + "/child/Text_Title"), UiTexts::Get("Notif_Welcome_Back_Title"));
    // The path uses the object's name exactly as the view spells it.
    EXPECT_EQ(UiTestDriver::ReadText(std::string(kPush) + "/child/Text_Discription"),
              UiTexts::Get("Notif_Welcome_Back_Desc"));
    Shot("PushNotiReward_" + std::to_string(c.n));
    ASSERT_TRUE(UiTestDriver::Click(std::string(kPush) + "/TapToClose/Button_Close"));
    UiTestDriver::Frames(30);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PushNotiReward));
  }
}

TEST_F(AccountWindowsTest, APushWindowClosedEarlyPlacesNoMoreIcons) {
  WindowUI::ShowPushNotiReward(Rewards(8), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
  // Has to stay well below the time that eight icons need, or there would be nothing left to stop
  // when the window closes.
  UiTestDriver::Frames(3);  // about two icons in
  WindowUI::CloseWindow(WindowID::WindowID_PushNotiReward);
  UiTestDriver::Frames(1);
  engine::GameObject* view = UiTestDriver::Find(kPush);
  // The view may be gone after closing. Then no icon can be placed any more and there is nothing
  // to count.
  if (view != nullptr) {
    auto* ctrl = view->GetComponent<PushNotiRewardUICtrl>();
    int32_t placed = 0;
    // Each activeSelf() adds 0 or 1, so the sum is the number of icons showing.
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) placed += t->gameObject()->activeSelf();
    // Long enough for the remaining icons to appear if the placing still ran on.
    UiTestDriver::Frames(60);
    int32_t later = 0;
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) later += t->gameObject()->activeSelf();
    EXPECT_EQ(later, placed);
    // Guards the check above: had all eight been placed before the closing, equal counts would
    // prove nothing.
    EXPECT_LT(placed, 8);
  }
  // The next opening lays out afresh.
  WindowUI::ShowPushNotiReward(Rewards(3), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
  UiTestDriver::Frames(30);
  auto* ctrl = UiTestDriver::Find(kPush)->GetComponent<PushNotiRewardUICtrl>();
  int32_t shown = 0;
  for (engine::Transform* t : ctrl->itemparent->transform()->children()) shown += t->gameObject()->activeSelf();
  // Exactly three, so none of the icons from the interrupted list of eight is left showing.
  EXPECT_EQ(shown, 3);
}

// --- the server notice ---

TEST_F(AccountWindowsTest, TheNoticeSaysDaysHoursOrMinutes) {
  // Read once and handed to DurationText with each end time, so the time the test itself takes
  // cannot shift a result.
  const int64_t now = DateTime::Now().Ticks();
  struct Case {
    TimeSpan left;
    std::string text;
  };
  // The largest unit that fits is used and the rest dropped: 2 days 5 hours reads as 2 days, 5:59
  // as 5 hours, 42:30 as 42 minutes. With 3 minutes left, or an end two hours past, the text says
  // 10 minutes. Four arguments begin with days, three with hours.
  const Case cases[] = {
      {TimeSpan(2, 5, 0, 0), UiTexts::Get("time_day", {int64_t{2}})},
      {TimeSpan(5, 59, 0), UiTexts::Get("time_hour", {int64_t{5}})},
      {TimeSpan(0, 42, 30), UiTexts::Get("time_minute", {int64_t{42}})},
      {TimeSpan(0, 3, 0), UiTexts::Get("time_minute", {int64_t{10}})},
      {TimeSpan(-2, 0, 0), UiTexts::Get("time_minute", {int64_t{10}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerAssertUICtrl::DurationText(now + c.left.ticks, now), c.text);

  // The window reads the clock itself, so the 5 spare hours keep the answer at 2 days however long
  // the opening takes.
  WindowUI::ShowServerAssert((DateTime::Now() + TimeSpan(2, 5, 0, 0)).Ticks());
  UiTestDriver::Frames(30);
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kNotice) + "/bg/Text_Title"), UiTexts::Get("serverassert_title"));
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kNotice) + "/bg/Text_Content"),
            UiTexts::Get("serverassert_content", {UiTexts::Get("time_day", {int64_t{2}})}));
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("ServerAssert");
}

// --- every window in every language, on the tall screen too ---

// The texts of an open window's panel that a player would find off: a label on a button not centred on
// it, a text box reaching past the panel's edge. One line each.
std::vector<std::string> LooksOff(const std::string& panelPath) {
  std::vector<std::string> faults;
  engine::GameObject* panel = UiTestDriver::Find(panelPath);
  // A missing panel is reported as a fault, so the caller's comparison with an empty list fails
  // with the path in its message.
  if (panel == nullptr) return {panelPath + ": not shown"};
  const engine::Rect edge = panel->GetComponent<engine::RectTransform>()->worldRect();
  for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
    // Hidden and empty texts are passed over, as a player sees neither.
    if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
    const engine::Rect box = text->gameObject()->GetComponent<engine::RectTransform>()->worldRect();
    const std::string name = text->gameObject()->name();
    // Half a unit of slack on each side absorbs rounding in the layout.
    if (box.xMin() < edge.xMin() - 0.5f || box.xMax() > edge.xMax() + 0.5f || box.yMin() < edge.yMin() - 0.5f ||
        box.yMax() > edge.yMax() + 0.5f)
      faults.push_back(name + ": past the panel's edge");
    engine::Transform* parent = text->transform()->parent();
    // Only a text directly below a button counts as its label. Such a text can yield two lines,
    // one for the edge and one for the centre.
    if (parent != nullptr && parent->gameObject()->GetComponent<ButtonCtrl>() != nullptr) {
      const engine::Rect button = parent->gameObject()->GetComponent<engine::RectTransform>()->worldRect();
      if (std::abs(box.center().x - button.center().x) > 0.5f || std::abs(box.center().y - button.center().y) > 0.5f)
        faults.push_back(name + ": off its button's centre");
    }
  }
  return faults;
}

TEST_F(AccountWindowsTest, EverySevenWindowReadsWholeInEachLanguageOnBothScreens) {
  // The link window closes itself when the account cannot be asked, so without a log-in its check
  // for being open would fail.
  ASSERT_FALSE(LogInThisInstall().empty());
  LocalSave::Instance()->SetUserID(LoginType::eGP, "g-1001", "Robin");
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  // One row per window, so the loop below can treat them alike. A window that needs a proxy, an
  // end time or rewards gets them inside its open function; labels left out are an empty list.
  struct Window {
    const char* name;
    WindowID id;
    std::string panel;  // the framed panel below the window's view; empty: a layout of its own (icons, ribbon)
    std::function<void()> open;
    std::vector<std::pair<std::string, std::string>> labels;  // (path below the panel, text id): follow the language
  };
  const std::vector<std::pair<std::string, std::string>> providers = {
      {"GoogleObj/Btn_Google/Text_Google", "account_game_services"}, {"FacebookObj/Btn_Facebook/Text_Facebook", "UI_CONNECT_ACCOUNT"}};
  const Window windows[] = {
      {"ChangeAccount", WindowID::WindowID_ChangeAccount, std::string(kChange) + "/bg",
       [] {
         // The callbacks stay empty, since no button is pressed in this test.
         Facade::Instance().RegisterProxy(std::make_shared<ChangeAccountProxy>(ChangeAccountProxy::Transfer{}));
         WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
       }},
      {"SwitchAccount", WindowID::WindowID_SwitchAccount, std::string(kSwitch) + "/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount); },
       providers},
      {"AccountConfirm", WindowID::WindowID_AccountConfirm, "UIRoot/Front2/AccountConfirmMediator/AccountConfirmUIPanel/offset/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_AccountConfirm); }},
      {"LogoutConfirm", WindowID::WindowID_LogoutConfirm, "UIRoot/Front2/LogoutConfirmMediator/LogoutConfirmUIPanel/offset/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_LogoutConfirm); }},
      {"LinkAccount", WindowID::WindowID_LinkAccount, std::string(kLink) + "/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_LinkAccount); },
       providers},
      {"ServerAssert", WindowID::WindowID_ServerAssert, std::string(kNotice) + "/bg",
       [] { WindowUI::ShowServerAssert((DateTime::Now() + TimeSpan(0, 42, 30)).Ticks()); }},
      {"PushNotiReward", WindowID::WindowID_PushNotiReward, "",
       [] { WindowUI::ShowPushNotiReward(Rewards(5), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title"); }},
  };
  // The names serve only the traces and the picture files; the sizes that are set are the width
  // and height beside them.
  const struct {
    const char* name;
    int32_t width, height;
  } screens[] = {{"720x1280", 1080, 1920}, {"1080x2400", 1080, 2400}};
  for (const auto& screen : screens) {
    engine::Screen::SetSize(screen.width, screen.height);
    // Laid out again at once, so the windows open against the new size and not the previous one.
    engine::Canvas::UpdateLayouts();
    // 13 languages, 7 windows and 2 screens make 182 openings, of which the three languages picked
    // below give 42 pictures.
    for (const char* language : {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
      hold->Language()->ChangeLanguage(language);
      for (const Window& window : windows) {
        SCOPED_TRACE(std::string(window.name) + " " + language + " " + screen.name);
        window.open();
        Settle();
        ASSERT_TRUE(WindowUI::IsWindowOpened(window.id));
        // Compared with an empty list instead of asking empty(), so a failure prints the offending
        // texts.
        EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{});
        if (!window.panel.empty()) { EXPECT_EQ(LooksOff(window.panel), std::vector<std::string>{}); }
        for (const auto& [path, id] : window.labels) EXPECT_EQ(UiTestDriver::ReadText(window.panel + "/" + path), UiTexts::Get(id)) << path;
        const std::string code = language;
        if (code == "EN" || code == "DE" || code == "RU")
          Shot(std::string("Seven_") + window.name + "_" + language + "_" + screen.name);
        // Closed and settled before the next one opens, so that its texts are not mixed into the
        // following window's checks.
        WindowUI::CloseWindow(window.id);
        Settle();
      }
    }
  }
  // Screen size and language outlive the test, so both are set back for whatever runs next.
  engine::Screen::SetSize(1080, 1920);
  hold->Language()->ChangeLanguage("EN");
}

}  // namespace
