// The settings window's support menu (the pause it keeps, its badge) and the settings page's rows when it
// is opened and as its notifications arrive, headless on the shipped views.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/WebView.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SocialLinkReward.h"
#include "src/screens/main/MainUIPage4Ctrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/main/SettingScreensTestEnv.h"

namespace setting_screens_test {

// One menu instance serves all the cases, so each round has to end with the menu closed: that
// brings back wholeUI, whose pauseButton the next round clicks.
TEST_F(SettingScreensTest, TheSupportMenuKeepsAPauseItDidNotMakeAndShowsItsBadge) {
  engine::GameObject* menu = engine::Resources::Instantiate("UIPanel/ZendeskUI", GameNode::m_Front());
  ASSERT_NE(menu, nullptr);
  UiTestDriver::Frames(2);
  const std::string base = PathOf(menu);
  struct Case {
    const char* switchFile;  // "" for none
    // Whether the counter shows at all. It takes a request and no error; new comments are not
    // needed, as the case with two zeros shows.
    bool badge;
    // The newComments of all requests added up: 2 and 3 give "5", two zeros give "0". Compared
    // only where the badge is expected.
    const char* count;
  } cases[] = {
      {"", false, ""},
      {R"({"requests": []})", false, ""},
      {R"({"requests": [{"id": "r1", "newComments": 0}, {"id": "r2", "newComments": 0}]})", true, "0"},
      {R"({"requests": [{"id": "r1", "newComments": 2}, {"id": "r2", "newComments": 3}]})", true, "5"},
      {R"({"error": true, "requests": [{"id": "r1", "newComments": 2}]})", false, ""},
  };
  const std::string file = engine::Files::Join(engine::Paths::DataDir(), engine::HelpCenter::kSwitchFile);
  // The pause window holds the game paused all along.
  GameLogic::SetPause(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchFile);
    // An empty string stands for no file at all, not for an empty one, so whatever the round
    // before or an earlier run left is removed.
    if (*c.switchFile) {
      ASSERT_TRUE(engine::Files::WriteAtomic(file, c.switchFile));
    } else {
      engine::Files::Remove(file);
    }
    // The file has to be in place before this click, since the badge is checked for this opening
    // of the menu.
    ASSERT_TRUE(UiTestDriver::Click(base + "/wholeUI/pauseButton"));
    EXPECT_TRUE(Active(base + "/pauseMenu"));
    EXPECT_FALSE(Active(base + "/wholeUI"));
    const std::string counter = base + "/pauseMenu/Box/requestButton/Counter";
    EXPECT_EQ(Active(counter), c.badge);
    if (c.badge) {
      EXPECT_EQ(Text(counter + "/Text"), c.count);
    }
    ASSERT_TRUE(UiTestDriver::Click(base + "/pauseMenu/Box/resumeButton"));
    EXPECT_FALSE(Active(base + "/pauseMenu"));
    // The pause set before the loop has to outlast every round, so the scale is checked after each
    // close and not just at the end.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "closing the menu must not resume the paused game";
  }
  // Releases the one pause the test made itself. A scale back at 1 also shows that the openings
  // left no pause of their own behind.
  GameLogic::SetPause(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  engine::Files::Remove(file);
}

// The controller is added and linked by hand, then taken through Init, Open, a notification and
// Close in that order.
TEST_F(SettingScreensTest, TheSettingsPageShowsItsRowsWhenOpenedAndFollowsItsNotifications) {
  // A page template carrying the settings page: the window's rows under a page controller.
  engine::GameObject* page = engine::Resources::Instantiate("UIPanel/SettingUIPanel", GameNode::m_Front());
  ASSERT_NE(page, nullptr);
  const std::string bg = PathOf(page) + "/offset/bg";
  auto find = [&](const std::string& path) { return UiTestDriver::Find(bg + "/" + path); };
  // The title's parent is the bg node, so the controller sits there. Its fields start unlinked and
  // must all be set before Init.
  auto* ctrl = find("Text_Title")->transform()->parent()->gameObject()->AddComponent<MainUIPage4Ctrl>();
  // The parent of Music is bg again: the page's window is the very object that carries the
  // controller.
  ctrl->window = find("Music")->transform()->parent()->gameObject();
  ctrl->Text_Setting = find("Text_Title")->GetComponent<engine::Text>();
  ctrl->Text_UserID = find("Id/Text_UserID")->GetComponent<engine::Text>();
  ctrl->Text_ID = find("Id/Text_ID")->GetComponent<engine::Text>();
  ctrl->Text_Version = find("Text_Version")->GetComponent<engine::Text>();
  ctrl->BtnCopy = find("Id/BtnCopy")->GetComponent<ButtonCtrl>();
  ctrl->mMusicCtrl = find("Music")->GetComponent<SettingMusicCtrl>();
  ctrl->mLanguageCtrl = find("Language")->GetComponent<SettingLanguageCtrl>();
  ctrl->mFacebookCtrl = find("Facebook")->GetComponent<SettingFacebookCtrl>();
  ctrl->mSocialCtrl = find("Social")->GetComponent<SocialPageCtrl>();
  // Set before the page opens, because both the ID row and the copy button are expected to give
  // this value.
  PlayFabManager::Instance().SetPlayfabId("5E5E5E5E");
  ctrl->Init();
  // Init alone leaves the window hidden; Open is what activates it.
  EXPECT_FALSE(ctrl->window->activeSelf());
  ctrl->Open();
  UiTestDriver::Frames(2);
  EXPECT_TRUE(ctrl->bOpened);
  EXPECT_TRUE(ctrl->window->activeSelf());
  EXPECT_EQ(Text(bg + "/Text_Title"), UiTexts::Get("设置_标题"));
  EXPECT_EQ(Text(bg + "/Id/Text_ID"), "5E5E5E5E");
  EXPECT_EQ(Text(bg + "/Language/Button_Language/Text_Language"), "English");
  EXPECT_TRUE(Badge(bg + "/Social/btnGroup/RedNode"));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Id/BtnCopy"));
  EXPECT_EQ(engine::Clipboard::GetText(), "5E5E5E5E");
  // A reward paid elsewhere takes its badge away at the notification.
  LocalSave::Instance()->mSocialLinkReward()->SendReward(3);
  // Handed straight to the controller. The reward is recorded first, so that the page finds it
  // paid when it reacts.
  ctrl->OnHandleNotification(Notification(NotifyConst::MainUI::SocialLinkReward));
  EXPECT_FALSE(Badge(bg + "/Social/btnGroup/RedNode"));
  ctrl->Close();
  EXPECT_FALSE(ctrl->bOpened);
  // Close only ends the opened state; the window object stays active.
  EXPECT_TRUE(ctrl->window->activeSelf());
}

}  // namespace setting_screens_test
