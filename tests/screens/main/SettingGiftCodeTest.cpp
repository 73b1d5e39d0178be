// The settings window's gift-code window against a server of the test's own, and the social page's
// one-time rewards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/UiTestDriver.h"
#include "src/online/OnlineSettings.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/SocialLinkReward.h"
#include "src/tables/TableLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/SettingScreensTestEnv.h"

namespace setting_screens_test {

class GiftCodeScreenTest : public SettingScreensTest {
 protected:
  void SetUp() override {
    SettingScreensTest::SetUp();
    TableLinks::Get().RequestTitleData = [this](std::function<void(const TableLinks::TitleDataAnswer&)> onAnswer) {
      TableLinks::TitleDataAnswer answer;
      answer.failed = !serverUp;
      answer.hasData = serverUp;
      ++titleAsks;
      onAnswer(answer);
    };
    // The server of the test: each code once per save of the test, upper case only.
    TableLinks::Get().RedeemGiftCode = [this](const std::string& code, std::function<void(const TableLinks::GiftCodeAnswer&)> onAnswer) {
      // Recorded before the server's state is looked at, so a request that gets no useful answer
      // counts as asked too.
      asked.push_back(code);
      TableLinks::GiftCodeAnswer answer;
      // With the server down the answer goes back as constructed, with no result filled in.
      if (!serverUp) return onAnswer(answer);
      answer.result = TableLinks::GiftCodeAnswer::Result::Refused;
      // The comparison is exact, so "spring26" gets through only if the window has turned it into
      // upper case before asking. The flag makes a second request for the same code a refusal.
      if (code == "SPRING26" && !redeemed) {
        redeemed = true;
        answer = {TableLinks::GiftCodeAnswer::Result::Redeemed, code, {"1,2,30"}, ""};
      }
      onAnswer(answer);
    };
  }
  void TearDown() override {
    // Takes the default handlers from a fresh TableLinks; the ones set above capture this fixture
    // and must not outlive it.
    TableLinks::Get().RequestTitleData = TableLinks().RequestTitleData;
    TableLinks::Get().RedeemGiftCode = TableLinks().RedeemGiftCode;
    SettingScreensTest::TearDown();
  }
  // Sets the box's text directly, without key events.
  void Type(const std::string& code) {
    auto* box = UiTestDriver::Find(Base(kGiftCode) + "/CodeBox")->GetComponent<engine::InputField>();
    box->SetText(code);
  }

  bool serverUp = true;
  bool redeemed = false;
  int titleAsks = 0;
  std::vector<std::string> asked;
};

// The cases run in order on one save and lean on each other: the first redeems the code, which is
// why the second is refused by the save alone.
TEST_F(GiftCodeScreenTest, ACodeIsRedeemedOnceInUpperCaseAndTheWindowStays) {
  Open(WindowID::WindowID_Setting);
  // The gift-code row is hidden until seven taps on this button within one opening.
  Tap(Base(kSetting) + "/SecretBtn", 7);
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/GiftCode/Button_GiftCode"));
  UiTestDriver::Frames(30);
  ASSERT_TRUE(Active(Base(kGiftCode)));
  Shot("GiftCode");
  const int64_t gems = LocalSave::Instance()->GetDiamond();
  struct Case {
    const char* typed;
    int64_t gemsAdded;
    bool asks;  // the server is asked
  } cases[] = {
      {"spring26", 30, true},
      {"SPRING26", 0, false},   // this save holds it: refused without asking
      {" SPRING26", 0, true},   // not trimmed: the server knows no such code
      {"summer", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Both counts are compared as differences, so each case checks its own effect: the first adds
    // 30 gems and one request, the second adds nothing to either.
    const size_t asksBefore = asked.size();
    const int64_t before = LocalSave::Instance()->GetDiamond();
    Type(c.typed);
    ASSERT_TRUE(UiTestDriver::Click(Base(kGiftCode) + "/ButtonSubmit"));
    EXPECT_EQ(LocalSave::Instance()->GetDiamond() - before, c.gemsAdded);
    EXPECT_EQ(asked.size() - asksBefore, c.asks ? 1u : 0u);
    EXPECT_TRUE(Active(Base(kGiftCode)));
    // The granted rewards show over it; the player closes them.
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple), c.gemsAdded > 0);
    // Closed before the next case, which expects no reward window and would otherwise find this
    // one.
    if (c.gemsAdded > 0) Close(WindowID::WindowID_RewardSimple);
  }
  // The first case typed lower case; what reached the server was already upper case.
  EXPECT_EQ(asked[0], "SPRING26");
  EXPECT_EQ(LocalSave::Instance()->GetDiamond() - gems, 30);
  EXPECT_EQ(LocalSave::Instance()->mGiftCode()->UsedGiftcode, (std::vector<std::string>{"SPRING26"}));
  EXPECT_TRUE(LocalSave::Instance()->mGiftCode()->AlreadyUsed("SPRING26"));
  // The save compares codes exactly, so the caller has to bring a code into upper case before
  // looking it up.
  EXPECT_FALSE(LocalSave::Instance()->mGiftCode()->AlreadyUsed("spring26"));
}

TEST_F(GiftCodeScreenTest, AnUnansweredPressTipsAndLocksTheRowForThreeSeconds) {
  serverUp = false;
  Open(WindowID::WindowID_Setting);
  Tap(Base(kSetting) + "/SecretBtn", 7);
  const std::string row = Base(kSetting) + "/GiftCode/Button_GiftCode";
  // Counted from here, so that requests made while the window opened do not matter.
  const int asksAtOpen = titleAsks;
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
  // Presses within the lock ask nothing.
  UiTestDriver::Frames(60);
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 1);
  // The server comes back; after the lock the next press asks, and the one after that opens the window.
  serverUp = true;
  // With the 60 frames above, 190 have passed since the first press, enough to outlast its lock.
  UiTestDriver::Frames(130);
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
  // The press just made locks the row as well, even though it was answered, so another 190 frames
  // go by before the press that opens the window.
  UiTestDriver::Frames(190);
  ASSERT_TRUE(UiTestDriver::Click(row));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
}

// The reward hangs on the press and not on the page: the first press pays and shows the reward
// window, the second changes nothing.
TEST_F(SettingScreensTest, TheChatServerButtonPaysOnceEvenWhenThePageCannotOpen) {
  // An address the platform cannot open: the press still counts.
  OnlineSettings broken = OnlineSettings::Get();
  broken.chatServerUrl = "discord:not-a-page";
  OnlineSettings::SetForTest(broken);
  const int64_t gems = LocalSave::Instance()->GetDiamond();
  Open(WindowID::WindowID_Setting);
  const std::string social = Base(kSetting) + "/Social";
  EXPECT_TRUE(Badge(social + "/btnDiscord/RedNode"));
  EXPECT_FALSE(Badge(social + "/btnFacebook/RedNode"));
  ASSERT_TRUE(UiTestDriver::Click(social + "/btnDiscord"));
  // The amount is taken from the first press instead of being fixed here, so the test holds when
  // the reward's size changes.
  const int64_t once = LocalSave::Instance()->GetDiamond() - gems;
  EXPECT_GT(once, 0);
  EXPECT_FALSE(LocalSave::Instance()->mSocialLinkReward()->checkRewardClaimed(2));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  Close(WindowID::WindowID_RewardSimple);
  ASSERT_TRUE(UiTestDriver::Click(social + "/btnDiscord"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(LocalSave::Instance()->GetDiamond() - gems, once);
  EXPECT_FALSE(Badge(social + "/btnDiscord/RedNode"));
  EXPECT_TRUE(Badge(social + "/btnGroup/RedNode"));
  // The address never reached the recorded opener, so the reward above cannot have come from a
  // page that opened.
  EXPECT_TRUE(opened.empty());
  // The shared TearDown does not restore these settings, so the test does it itself.
  OnlineSettings::ResetForTest();
}

}  // namespace setting_screens_test
