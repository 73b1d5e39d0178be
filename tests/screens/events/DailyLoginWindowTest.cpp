// The login calendar (window 80) as a player meets it: the start-of-app checks open it when a day is due,
// it opens on today's row, a claim shows the reward window and closes the calendar, a second press the
// same day says so.
#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/launch/ApplicationEvent.h"
#include "src/save/DailyLoginRewardData.h"
#include "src/save/LocalMail.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/QuestData.h"
#include "src/screens/events/DailyLoginRewardUICtrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

// Drives the login calendar through the same calls and taps a player causes, and checks it against
// the saved login record. Each test writes dayReward and nextReceiveTime into that record first,
// because the calendar reads them to decide whether it opens and how its rows are marked. Control
// then goes either through the start-of-app checks or straight to the window, and 30 frames run
// before anything is read. A claim changes the same record, so later steps of a test build on the
// day left by earlier ones.
class DailyLoginWindowTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  static LocalSave::DailyLoginRewardData& Login() { return *LocalSave::Instance()->mDailyLoginReward(); }
  static DailyLoginRewardUICtrl* Ctrl() {
    // Null when no calendar exists, so callers assert on the result before using it.
    auto list = engine::Object::FindObjectsOfType<DailyLoginRewardUICtrl>();
    return list.empty() ? nullptr : list.front();
  }
  static bool StartChecks() {
    // Each call makes its own ApplicationEvent, so no case depends on a component used before. The
    // frames give the window time to appear, so false means it stayed closed for all 30.
    auto* events = engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>();
    events->check_app_start();
    UiTestDriver::Frames(30);
    return WindowUI::IsWindowOpened(WindowID::WindowID_DailyLoginReward);
  }
  // The home page's calendar button opens it.
  static bool Open() {
    WindowUI::ShowWindow(WindowID::WindowID_DailyLoginReward);
    UiTestDriver::Frames(30);
    return WindowUI::IsWindowOpened(WindowID::WindowID_DailyLoginReward);
  }
};

TEST_F(DailyLoginWindowTest, TheStartChecksOpenTheCalendarOnlyWhenADayIsDue) {
  struct Case {
    const char* what;
    int32_t day;
    int64_t next;  // nextReceiveTime relative to now
    bool opens;
  } cases[] = {
      {"a new player", 1, 0, true},
      {"claimed today", 3, 3600, false},
      {"a day has passed", 3, -1, true},
      {"every day claimed", 8, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the window the previous case opened. Without it "claimed today", which follows an
    // opening case, would still find the calendar open.
    WindowUI::ResetForTest();
    Login().dayReward = c.day;
    // Zero is stored as it is, for a player who has never claimed; other values are offsets from
    // now. 3600 puts the next claim an hour ahead, so nothing is due, while -1 makes it due a
    // second ago. Day 8 stays closed even then, as the seven days are used up.
    Login().nextReceiveTime = c.next == 0 ? 0 : Utils::GetTimeStamp() + c.next;
    EXPECT_EQ(StartChecks(), c.opens);
  }
}

TEST_F(DailyLoginWindowTest, TodaysRowIsFramedAndAClaimPaysOnceADay) {
  Login().dayReward = 3;
  Login().nextReceiveTime = 0;
  auto scrolls = [] {
    // No stack in the save counts as zero scrolls, so the difference after the claim also holds
    // for a player who owned none.
    LocalSave::EquipOne* stack = LocalSave::Instance()->GetPropByID(30101);
    return stack != nullptr ? stack->Count : 0;
  };
  const int32_t before = scrolls();
  ASSERT_TRUE(Open());
  DailyLoginRewardUICtrl* ctrl = Ctrl();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->claimDay, 3);
  EXPECT_FALSE(ctrl->Button_Back->gameObject()->activeSelf()) << "no visible close control";
  EXPECT_EQ(ctrl->Text_Title->text(), UiTexts::Get("UI_DAILY_REWARD"));
  // The rows in view: claimed before today, framed today, dimmed after.
  int32_t seen = 0;
  for (int32_t index = 0; index < 7; ++index) {
    // Rows outside the view have no object and are skipped. Index counts from 0 and days from 1,
    // so index 2 is day 3 and only it carries the border.
    engine::GameObject* view = ctrl->loopList->ViewOf(index);
    if (view == nullptr) continue;
    ++seen;
    auto* row = view->GetComponent<DailyLoginRewardOne>();
    const int32_t day = index + 1;
    EXPECT_EQ(row->ClaimMask->activeSelf(), day < 3) << day;
    EXPECT_EQ(row->HightLight_Border->activeSelf(), day == 3) << day;
    EXPECT_EQ(row->NextDay->activeSelf(), day > 3) << day;
    EXPECT_EQ(row->Text_Day->text(), UiTexts::Get("UI_DAY", {FormatArg(day)}));
  }
  // Guards the loop above, which would pass without checking anything if no row were in view.
  EXPECT_GE(seen, 3);
  ASSERT_NE(ctrl->loopList->ViewOf(2), nullptr) << "today's row is in view";
  Shot("daily_login_calendar");

  // Kept as a path, not a pointer, because the claim closes the window and the same button is
  // pressed again after it is reopened.
  const std::string claim = PathOf(ctrl->Button_Claim->gameObject());
  ASSERT_TRUE(UiTestDriver::Click(claim, 30));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_DailyLoginReward));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(Login().dayReward, 4);
  EXPECT_EQ(scrolls(), before + 5) << "day 3 pays five scrolls";
  Shot("daily_login_claimed");

  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  WindowUI::ShowWindow(WindowID::WindowID_DailyLoginReward);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(UiTestDriver::Click(claim, 10));
  EXPECT_NE(TipsUIManager::Instance().Find(DailyLoginRewardUICtrl::kCannotClaim), nullptr);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_DailyLoginReward));
  EXPECT_EQ(Login().dayReward, 4);
}

}  // namespace
