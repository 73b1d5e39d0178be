// The season's lucky wheel from the battle page: where parts stand and where the wheel stops, a paid
// spin at a fixed draw turning to its part and showing the result, five spins, the free spin by video
// only, a wheel with nothing to draw, and the chests that open at spin counts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/RecurringEventData.h"
#include "src/screens/events/LuckyWheelUICtrl.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
// The equipment id granted by the first wheel chest in SetUp, and the one Pieces counts.
constexpr int32_t kPiece = 1010103;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so -45 stays
// -45 there and needs the added turn to become 315.
float Normalized(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

TEST(LuckyWheelAngles, PartsStandAtWholeDegreesAndTheWheelStopsOnTheirCentre) {
  // View angles are cut to whole degrees, not rounded, and only after multiplying: part 6 of 7 is
  // 308.57 and gives -308, while part 3 is 154.29 and gives -154, not three times 51.
  struct Case {
    int32_t n, i, view;
  } cases[] = {{8, 0, 0}, {8, 1, -45}, {8, 7, -315}, {7, 1, -51}, {7, 3, -154}, {7, 6, -308}};
  for (const Case& c : cases) {
    EXPECT_EQ(LuckyWheelUICtrl::PartAngle(c.i, c.n), c.view) << c.n << "/" << c.i;
    const float target = LuckyWheelUICtrl::TargetAngle(c.i, c.n, 3);
    EXPECT_LE(target, -2.0f * 360.0f) << "always turns down by whole turns first";
    // The drawn part's view comes to rest at the window's angle 0, within a degree.
    const float rest = Normalized(target + static_cast<float>(c.view));
    // The shorter way round to 0 is measured, so a rest of 359.5 counts as half a degree off.
    // Eight parts divide the circle into exact 45s and must match closely; with seven, the cut
    // fraction of the view angle remains, 0.57 for part 6.
    EXPECT_LT(std::min(rest, 360.0f - rest), c.n == 8 ? 1e-3f : 1.0f) << c.n << "/" << c.i;
  }
}

// Each test gets a season of eight parts and two chests written straight into the save, 20 tickets
// and a scripted draw, so every result can be worked out by hand. The tests then change the season
// before OpenWheel, because the window is built from that record.
class LuckyWheelTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    SetOnline(true);
    save = LocalSave::Instance();
    season = save->mRecurringEventData();
    season->WheelParts.clear();
    const char* rewards[] = {"1,1,300", "1,2,10", "3,30101,3", "1,8,1", "1,203,3", "1,2,50", "1,103,1", "1,1,900"};
    const int32_t weights[] = {30, 20, 20, 10, 10, 5, 4, 1};
    // The weights add up to 100. Part ids start at 1, while draws are reported as indexes from 0.
    for (int32_t i = 0; i < 8; ++i) season->WheelParts.push_back({i + 1, rewards[i], weights[i]});
    // The chests open at 3 and 6 spins. The 6 is also where the season's spin count stops rising.
    season->WheelChests = {{3, "3,1010103,1", false}, {6, "1,2,100", false}};
    season->TotalSpin = 0;
    season->IsFreeSpin = false;
    // The call takes a change, not a new balance, so the difference to 20 is passed to end at
    // exactly 20.
    save->Modify_LuckyWheelTicket(20 - save->GetLuckyWheelTicket(), "Test");
    // Every weighted draw lands 35 into the total: the second part (weights 30, 20, ...).
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min + 35; };
    TipsUIManager::Instance().ResetForTest();
  }
  void TearDown() override {
    // The script is a global hook; left in place it would fix the draws of every test that runs
    // afterwards.
    GameLogic::ScriptedRange = nullptr;
    BattlePageTest::TearDown();
  }
  // Goes in through the battle page's own button and returns null when the page or that button is
  // missing.
  LuckyWheelUICtrl* OpenWheel() {
    MainUIPageBattlePlusCtrl* page = OpenPage();
    if (page == nullptr || !page->LuckyWheel.button) return nullptr;
    page->LuckyWheel.button->onClick();
    page->transform()->parent()->SetAsFirstSibling();  // behind the window layers
    UiTestDriver::Frames(30);
    return engine::Object::FindObjectOfType<LuckyWheelUICtrl>();
  }
  // Steps until the wheel reports it has stopped. The limit of 2000 frames turns a spin that never
  // ends into a failed check instead of a hang.
  static void RunSpin(LuckyWheelUICtrl* wheel) {
    for (int i = 0; i < 2000 && wheel->bSpinning; ++i) UiTestDriver::Frames(1);
  }
  // Counts list entries with the piece's id, so a granted piece shows up as one more entry.
  int32_t Pieces() {
    int32_t n = 0;
    for (const auto& [uid, one] : save->mEquip()->list) n += one.EquipID == kPiece ? 1 : 0;
    return n;
  }
  LocalSave* save = nullptr;
  RecurringEventData* season = nullptr;
};

TEST_F(LuckyWheelTest, APaidSpinTurnsToItsPartGrantsItAndLogsTheDraw) {
  LuckyWheelUICtrl* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(wheel->mParts.size(), 8u);
  EXPECT_FALSE(wheel->objSpinFree->activeSelf());
  EXPECT_EQ(wheel->Text_Ticket->text(), "20");
  Shot("LuckyWheel");
  // Capturing has to start before the click, since the draw is logged during the click and not
  // when the wheel stops.
  engine::LogCapture log;
  const int64_t gems = save->GetDiamond();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(wheel->Button_Spin->gameObject())));
  EXPECT_TRUE(wheel->bSpinning);
  EXPECT_EQ(save->GetLuckyWheelTicket(), 19);
  EXPECT_EQ(season->TotalSpin, 1);
  EXPECT_EQ(save->GetDiamond(), gems + 10) << "granted when drawn";
  // A draw of 35 passes the first part's 30 and falls in the next 20, which is index 1. The logged
  // value is that index and the result is the part's reward text.
  EXPECT_TRUE(log.Contains("wheel_draw1 :: value 1 :: result 1,2,10")) << log.Text();
  UiTestDriver::Frames(60);
  EXPECT_TRUE(wheel->spinCover->activeSelf());
  Shot("LuckyWheel_Spinning");
  RunSpin(wheel);
  EXPECT_FALSE(wheel->bSpinning);
  // Part 1 stands at -45 on the wheel, so the wheel must rest at 45 to bring it to the top.
  EXPECT_NEAR(Normalized(wheel->wheel->transform()->localEulerAngles().z), 45.0f, 0.01f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_FALSE(season->IsFreeSpin);
}

TEST_F(LuckyWheelTest, FiveSpinsRepeatAPartAndSpinsPastTheCapStillPay) {
  // One below the highest chest's 6: five more spins would make 10, but the count is held at 6.
  season->TotalSpin = 5;
  LuckyWheelUICtrl* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  // The cases run in order on the same wheel. The last has 4 tickets, one too few for five spins,
  // so nothing is spent and the ticket window opens instead.
  struct Case {
    int32_t tickets, spins, ticketsAfter;
  } cases[] = {{20, 6, 15}, {15, 6, 10}, {4, 6, 4}};
  for (const Case& c : cases) {
    save->Modify_LuckyWheelTicket(c.tickets - save->GetLuckyWheelTicket(), "Test");
    const int64_t gems = save->GetDiamond();
    wheel->OnClickSpin5();
    const bool spun = c.tickets >= 5;
    EXPECT_EQ(save->GetLuckyWheelTicket(), c.ticketsAfter) << c.tickets;
    EXPECT_EQ(season->TotalSpin, c.spins) << "held at the highest chest";
    if (spun) {
      EXPECT_EQ(wheel->lastDraws, std::vector<int32_t>(5, 1));
      EXPECT_EQ(save->GetDiamond(), gems + 50) << "merged: one entry of 50 gems";
      ASSERT_EQ(wheel->lastResult.size(), 1u);
      EXPECT_EQ(wheel->lastResult[0].count, 50);
      // The reward window opens when the wheel stops, so the spin has to run out before there is
      // anything to close.
      RunSpin(wheel);
      WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    } else {
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LuckyWheelTicketBuy));
      WindowUI::CloseWindow(WindowID::WindowID_LuckyWheelTicketBuy);
    }
    UiTestDriver::Frames(20);
  }
  EXPECT_FALSE(season->IsFreeSpin);
}

TEST_F(LuckyWheelTest, TheFreeSpinComesOnlyWithItsOwnVideoWhileItIsThere) {
  // Set before the window opens, so that it comes up with the free spin button in place of the
  // normal one.
  season->IsFreeSpin = true;
  ReadyAdverts();
  LuckyWheelUICtrl* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->objSpinFree->activeSelf());
  EXPECT_FALSE(wheel->objSpinNormal->activeSelf());
  // Another placement's reward spins nothing.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("DailyShop");
  EXPECT_FALSE(wheel->bSpinning);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(wheel->Button_Spin->gameObject())));
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  // Moves the advert on in half-second steps, 20 s at the most, until it ends and its reward
  // starts the spin.
  for (int i = 0; i < 40 && engine::AdvertService::IsShowing(); ++i) engine::AdvertService::Update(0.5f);
  EXPECT_TRUE(wheel->bSpinning);
  EXPECT_FALSE(season->IsFreeSpin);
  EXPECT_EQ(save->GetLuckyWheelTicket(), 20) << "the free spin spends no ticket";
  EXPECT_EQ(season->TotalSpin, 1);
  RunSpin(wheel);
  // A repeated reward finds no free spin left.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(LuckyWheelUICtrl::FreePlacement);
  EXPECT_FALSE(wheel->bSpinning);
  EXPECT_EQ(season->TotalSpin, 1);
  EXPECT_FALSE(wheel->objSpinFree->activeSelf());
}

TEST_F(LuckyWheelTest, AWheelWithNothingToDrawSpendsNothing) {
  // Two ways to have a total weight of 0: parts that all weigh nothing, then no parts at all. The
  // order matters, as the second pass empties the list the first one edits.
  for (const bool noParts : {false, true}) {
    if (noParts) {
      season->WheelParts.clear();
    } else {
      for (WheelPartData& part : season->WheelParts) part.Weight = 0;
    }
    LuckyWheelUICtrl* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->Spin(1, false);
    EXPECT_FALSE(wheel->bSpinning) << noParts;
    EXPECT_EQ(save->GetLuckyWheelTicket(), 20) << noParts;
    EXPECT_EQ(season->TotalSpin, 0) << noParts;
    WindowUI::CloseWindow(WindowID::WindowID_LuckyWheel);
    UiTestDriver::Frames(30);
    // A new view next time: the one closed is cached, so the test builds its next from the record.
    WindowUI::ResetForTest();
  }
}

TEST_F(LuckyWheelTest, AReadyChestGrantsItsEquipmentPieceOnceAndOthersShowAPreview) {
  // Exactly the first chest's count, which is enough to open it; the second still lacks three
  // spins.
  season->TotalSpin = 3;
  LuckyWheelUICtrl* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  LuckyWheelChestVO* first = wheel->listChest[0].get();
  LuckyWheelChestVO* second = wheel->listChest[1].get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->bReady);
  EXPECT_FALSE(second->bReady);
  EXPECT_FALSE(wheel->listChest[2]->gameObject()->activeSelf()) << "no chest of the season there";
  const int32_t pieces = Pieces();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(first->buttonChest->gameObject())));
  EXPECT_EQ(Pieces(), pieces + 1);
  EXPECT_TRUE(season->WheelChests[0].IsOpen);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  // Closed here so that the last check can tell whether the second chest opened a reward window of
  // its own.
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(20);
  first->OnClick();
  EXPECT_EQ(Pieces(), pieces + 1) << "opened once";
  second->OnClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple)) << "a preview, no grant";
}

}  // namespace
