// The battle page's play button: the key cost spent 0.4 s later by the start under the mask, the
// offline allowance spent first, the key window when keys are short, and the campaign counter.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::UiTestDriver;

// The button's full path in the scene, used to press it through the input driver; it has to follow
// the page's hierarchy.
const char* kStart = "UIRoot/2BattlePlus/offset/battleui/StartHolder/btnStart";

// KeyTrustCount is the allowance that only offline starts draw on. The tests set it next to the
// keys, so they can tell which of the two a start has spent.
class PlayButtonTest : public BattlePageTest {
 protected:
  int32_t Allowance() { return LocalSave::Instance()->GetUserInfo()->KeyTrustCount; }
  // The save keeps the allowance in 16 bits, so larger values would not survive the cast.
  void SetAllowance(int32_t n) { LocalSave::Instance()->GetUserInfo()->KeyTrustCount = static_cast<int16_t>(n); }
};

TEST_F(PlayButtonTest, OnlineTheStartSpendsTheKeys04SecondsLaterAndCountsTheRun) {
  const int32_t cost = GameConfig::GetModeLevelKey();
  // The last argument is the number of keys held. Exactly one start's cost must leave 0
  // afterwards.
  SetCampaign(1, 0, 1, cost);
  SetOnline(true);
  SetAllowance(3);
  ASSERT_NE(OpenPage(), nullptr);
  UiTestDriver::Frames(2);
  // Created before the press, because the note is sent by the button itself and not by the later
  // start.
  NoteRecorder notes({"UseCurrencyKey"});
  // The button acts two frames after the release.
  ASSERT_TRUE(UiTestDriver::Click(kStart, 2));
  EXPECT_EQ(notes.notes(), std::vector<std::string>{"UseCurrencyKey"});
  EXPECT_EQ(LocalSave::Instance()->GetKey(), cost);  // the button spends nothing
  // The mask covers the wait between the press and the start, and it is gone again once the battle
  // is open.
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  UiTestDriver::Frames(18);  // 0.3 s
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  // The loading screen opens first and hands over to the battle.
  bool loading = false;
  // Checked frame by frame because the loading screen gives way to the battle; looking only at the
  // end would miss it. The loop gives up after 30 frames, half a second.
  for (int i = 0; i < 30 && !WindowUI::IsWindowOpened(WindowID::WindowID_Battle); ++i) {
    UiTestDriver::Frames(1);
    loading = loading || WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad);
  }
  EXPECT_TRUE(loading);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(LocalSave::Instance()->GetKey(), 0);
  EXPECT_EQ(engine::Preferences::GetInt("campaign_play_times", 0), 1);
  EXPECT_EQ(Allowance(), 3);  // online: untouched
}

// One offline start: what is held before it, the allowance left after it, and which one of battle,
// key window or tip has to follow.
struct OfflineCase {
  const char* name;
  int32_t allowance, keys;
  int32_t allowanceAfter;
  bool battle, keyWindow, tip;
};

TEST_F(PlayButtonTest, OfflineTheAllowanceIsSpentBeforeTheKeysAreLookedAt) {
  const int32_t cost = GameConfig::GetModeLevelKey();
  const OfflineCase cases[] = {
      {"allowance equal to the cost", cost, cost, 0, true, false, false},
      {"allowance short", cost - 1, cost, cost - 1, false, false, true},
      // The order is fixed: the allowance is already spent when the key window opens.
      {"keys short", cost, cost - 1, 0, false, true, false},
  };
  SetOnline(false);
  for (const OfflineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Windows, game state and tips outlive a case, so they are cleared first; otherwise the checks
    // below could be met by what the last case left open.
    WindowUI::ResetForTest();
    UiLinks::Get().SetGameState(0);  // the last case's battle is over
    TipsUIManager::Instance().ResetForTest();
    SetCampaign(1, 0, 1, c.keys);
    SetAllowance(c.allowance);
    MainUIPageBattlePlusCtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->OnClickPlay();
    // 40 frames are about 0.67 s, enough to pass the 0.4 s delay before the start.
    UiTestDriver::Frames(40);
    EXPECT_EQ(Allowance(), c.allowanceAfter);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_Battle), c.battle);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_KeyBuy), c.keyWindow);
    EXPECT_EQ(TipsUIManager::Instance().TipCount() > 0, c.tip);
    // Keys go down only when the battle really starts; a refused start leaves them as they were,
    // even where the allowance has been spent.
    EXPECT_EQ(LocalSave::Instance()->GetKey(), c.battle ? c.keys - cost : c.keys);
    if (c.keyWindow) { EXPECT_EQ(KeyBuyUICtrl::GetSource(), KeyBuySource::EMAIN_BATTLE); }
    // The page's parent goes with it, so the next case opens a fresh page and does not find this
    // one.
    engine::Object::Destroy(page->transform()->parent()->gameObject());
    UiTestDriver::Frames(1);
  }
}

TEST_F(PlayButtonTest, TheFourthAndFifthCampaignStartsAreReported) {
  engine::LogCapture log;
  std::vector<std::string> reported;
  for (int i = 1; i <= 6; ++i) {
    // The captured log keeps growing, so its length before the call marks where this start's own
    // lines begin.
    const size_t before = log.Text().size();
    MainUIPageBattlePlusCtrl::OnPlayCampaign();
    const std::string added = log.Text().substr(before);
    for (const char* event : {"play_4_times", "play_5_times"}) {
      // The run number is put in front of the event name, so an event at the wrong start, or a
      // repeated one, changes the list.
      if (added.find(std::string("analytics ") + event) != std::string::npos) reported.push_back(std::to_string(i) + event);
    }
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"4play_4_times", "5play_5_times"}));
  EXPECT_EQ(engine::Preferences::GetInt("campaign_play_times", 0), 6);
}

}  // namespace
