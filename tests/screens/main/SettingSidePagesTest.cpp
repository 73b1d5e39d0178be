// The settings window's side pages headless on the shipped views: the credits, the force-update button,
// the notice and its check, the feedback page and the names it passes on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/WallClock.h"
#include "engine/platform/WebView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/launch/ApplicationEvent.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/screens/main/ReportUICtrl.h"
#include "src/screens/main/SideWindows.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/SettingScreensTestEnv.h"

namespace setting_screens_test {

// Takes three side windows in turn, closing each before the next. The credits are opened twice, so
// that lines added again or lost at a second opening would show.
TEST_F(SettingScreensTest, CreditsForceUpdateAndTheNotice) {
  for (int opening = 0; opening < 2; ++opening) {
    Open(WindowID::WindowID_Producer);
    const std::string bg = "UIRoot/Front2/ProducterMediator/ProducterUIPanel/offset/bg";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(bg + "/Name" + std::to_string(i) + "/Text_Name"), ProducterUICtrl::StaffList()[i]);
    Close(WindowID::WindowID_Producer);
  }

  Open(WindowID::WindowID_ForceUpdate);
  const std::string update = "UIRoot/FrontMask/ForceUpdateMediator/ForceUpdateUIPanel/offset/bg";
  ASSERT_TRUE(UiTestDriver::Click(update + "/Button_Sure"));
  // Pressed twice on purpose: each press opens the app's page again and the window stays up, so
  // the button does not let a player past the update.
  ASSERT_TRUE(UiTestDriver::Click(update + "/Button_Sure"));
  EXPECT_EQ(opened, (std::vector<std::string>{RateUrlManager::getAppUrl(), RateUrlManager::getAppUrl()}));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ForceUpdate));
  Close(WindowID::WindowID_ForceUpdate);

  // The notice check: not before two days, once after.
  const int64_t now = engine::WallClock::UtcNowSeconds();
  // The order matters. One day (86400 s) is too early; exactly two days (172800 s) already opens
  // the notice; five days would be late enough too, but the notice has been shown by then and does
  // not come again.
  struct Case {
    int64_t installedAgo;
    bool opens;
  } cases[] = {{86400, false}, {2 * 86400, true}, {5 * 86400, false}};
  for (const Case& c : cases) {
    // Replaces the install time for this case only; TearDown clears the hook.
    ApplicationEvent::InstalledAt = [&] { return std::optional<int64_t>(now - c.installedAgo); };
    EXPECT_EQ(ApplicationEvent::CheckNotice(), c.opens) << c.installedAgo;
  }
  // The stored key is what remembers that the notice was shown.
  EXPECT_TRUE(LocalPrefsEncrypt::HasKey("first_test_notice"));
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_TestNotice));
  const std::string notice = "UIRoot/FrontEvent/TestNoticeMediator/TestNoticeUIPanel/offset/bg";
  auto* text = UiTestDriver::Find(notice + "/Scroll/Content/Text_Content")->GetComponent<engine::Text>();
  auto* scroll = UiTestDriver::Find(notice + "/Scroll")->GetComponent<engine::ScrollRect>();
  // The long text is taller than the view: the content takes its height and scrolls.
  const float viewHeight = UiTestDriver::Find(notice + "/Scroll")->GetComponent<engine::RectTransform>()->sizeDelta().y;
  // Checked first, because the height comparison after it would say little about scrolling if the
  // text fitted the view.
  EXPECT_GT(text->preferredHeight(), viewHeight);
  EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, text->preferredHeight());
  ASSERT_TRUE(UiTestDriver::Click(notice + "/Button_Sure"));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_TestNotice));
}

// Follows the page from loading to closing: one load, one script that hands over the player, then
// messages from the page, of which only a complete and well-formed one is answered.
TEST_F(SettingScreensTest, TheFeedbackPageGetsThePlayerEscapedAndAnswersTheGameMessage) {
  PlayFabManager::Instance().SetPlayfabId("7A1B2C3D4E5F");
  Open(WindowID::WindowID_Report);
  engine::GameObject* offset = UiTestDriver::Find("UIRoot/Front/ReportUIPanel/offset");
  ASSERT_NE(offset, nullptr);
  auto* report = offset->GetComponent<ReportUICtrl>();
  ASSERT_NE(report, nullptr);
  engine::WebView* view = report->mView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Loads(), (std::vector<std::string>{"https://dorvelin.example/feedback"}));
  ASSERT_EQ(view->Scripts().size(), 1u);
  const std::string info = report->get_player_info();
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the key. The value after it is left open.
  EXPECT_EQ(info.rfind("{\"serveruserid\":", 0), 0u) << info;
  EXPECT_NE(info.find("\"uuid\":\"7A1B2C3D4E5F\",\"platform\":1,\"sdklogintype\":1,"), std::string::npos) << info;
  // The info is JSON and is escaped once more, because it travels inside a single-quoted script
  // string.
  EXPECT_EQ(view->Scripts()[0], "get_player_info('" + ReportUICtrl::EscapeForScript(info) + "');");

  // Only the first message names the game and has two numbers. A word in place of a number, a
  // missing name or another target must run nothing at all.
  struct Case {
    const char* message;
    std::optional<std::string> script;
  } cases[] = {
      {"dorvelin://game?score=3&name=4", "openParamOne(10);"},
      {"dorvelin://game?score=3&name=four", std::nullopt},
      {"dorvelin://game?score=3", std::nullopt},
      {"dorvelin://other?score=3&name=4", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The scripts pile up in the view, so each case looks only at what its own message added.
    const size_t before = view->Scripts().size();
    view->ReceiveMessage(c.message);
    if (c.script) {
      ASSERT_EQ(view->Scripts().size(), before + 1);
      EXPECT_EQ(view->Scripts().back(), *c.script);
    } else {
      EXPECT_EQ(view->Scripts().size(), before);
    }
  }
  Close(WindowID::WindowID_Report);
  EXPECT_GE(view->CacheClears(), 1);
  Open(WindowID::WindowID_Report);
  // The same view object has now loaded twice: it is kept across closing and reopening, and the
  // page is loaded afresh each time.
  EXPECT_EQ(view->Loads().size(), 2u);
}

// Each case is a way to leave a single-quoted script string early. A quote and a backslash each
// get one backslash in front, "<" becomes \x3C so that no closing script tag can appear, and a
// line break becomes the two characters \n, since a raw one may not stand inside such a string.
TEST_F(SettingScreensTest, ANameCannotEndTheScriptsString) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"plain", "plain"},
      {"O'Brien", "O\\'Brien"},
      {"back\\slash", "back\\\\slash"},
      {"');alert(1);//", "\\');alert(1);//"},
      {"</script>", "\\x3C/script>"},
      {"line\nbreak", "line\\nbreak"},
  };
  // The comparison is exact, so escaping twice fails as well: O'Brien must gain one backslash, not
  // two or three.
  for (const Case& c : cases) EXPECT_EQ(ReportUICtrl::EscapeForScript(c.text), c.escaped) << c.text;
}

}  // namespace setting_screens_test
