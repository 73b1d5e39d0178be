// The shop page's chest cards when no video can open, the ten-chest card, the chest timer, the opening
// windows of one and of ten chests, and which packs show.
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/CoreLinks.h"
#include "src/core/FormatArg.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/shop/ShopPageTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

// Drives the chest cards through their less usual paths and follows what they hand on to the
// opening windows. The tests set chest counts, gems and times in the save, act on a card of an
// open page, and then read the save and the window back. An opening spends its chests or gems
// first and passes its result to the window through a transfer, and a repeat from the window
// charges again. Timed chests and videos depend on the clock and the advert service, so the tests
// move these by hand. The last test checks the rules for showing packs without any page.
TEST_F(ShopPageTest, ACappedMissingOrOfflineVideoOpensNothing) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  // The three ways to have no video: the placement is capped though a video is loaded, there is no
  // connection, or there is a connection but nothing was loaded after the reset.
  struct Case {
    const char* name;
    bool online, capped;
  } cases[] = {{"capped", true, true}, {"offline", false, false}, {"not ready", true, false}};
  for (const Case& c : cases) {
    online = c.online;
    // Reset for each case, so the video made ready for the capped one is gone in those after it.
    engine::AdvertService::ResetForTest();
    if (c.capped) ReadyAdverts({kNormalChestPlacement});  // a video is there, the placement is capped
    normal->ClickButton();
    UiTestDriver::Frames(2);
    // The mark must not stay set, since it is what lets a card take a later reward as its own.
    EXPECT_FALSE(normal->bAskedVideo) << c.name;
    EXPECT_FALSE(engine::AdvertService::IsShowing()) << c.name;
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1) << c.name;
  }
  // A video closed before its end rewards nothing: the timed chest stays.
  online = true;
  ReadyAdverts();
  // Queued before the click, because the outcome has to be waiting when the video starts.
  engine::AdvertService::QueueOutcome(engine::AdvertService::Outcome::EarlyClose);
  normal->ClickButton();
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  // Forty steps of half a second give 20 seconds, so the early close has happened by the time the
  // count is read.
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
}

TEST_F(ShopPageTest, TheTimersFollowTheClockALanguageChangeAndAPageOpenedAgainAtOnce) {
  // Words of a language of the test's own, so that a change shows in every text made after it.
  std::string language = "en";
  // Builds a text such as "en:name 5 30" from the language, the text id and the arguments, so a
  // wrong language, id or number shows in the comparison. It reads the language by reference and
  // so follows each step's change.
  auto words = [&language](const std::string& tid, const FormatArg* args, size_t count) {
    std::string out = language + ":" + tid;
    for (size_t i = 0; i < count; ++i) out += " " + args[i].ToString();
    return out;
  };
  // Kept so that the core link can be put back at the end of the test.
  const auto coreWords = CoreLinks::Get().GetLanguageByTIDArgs;
  CoreLinks::Get().GetLanguageByTIDArgs = words;
  UiLinks::Get().GetLanguageByTIDArgs = words;
  // Worked out from the same string as the words, so the stamp changes in the same moment as the
  // language.
  UiLinks::Get().TextsStamp = [&language] { return static_cast<uint64_t>(std::hash<std::string>{}(language)); };
  // The clock stands still from here and moves only by AdvanceMs, so the time shown and the time
  // expected cannot drift apart between two lines.
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs());
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  CountDownCtrl* dial = Chests(page)->mList[0]->mCountDownCtrl.get();
  auto* deal = dynamic_cast<DailyDealUICtrl*>(page->Created("ShopDailyDealUIPanel"));
  ASSERT_TRUE(dial != nullptr && dial->Text_Time && deal != nullptr && deal->Text_TimeLeft);
  // What each timer must show now, made afresh.
  auto chestText = [&] {
    const int64_t left = Save()->GetTimeBoxTime(Box::BoxChoose_DiamondNormal) + Chests(page)->mList[0]->PerTime -
                         Utils::GetTimeStamp();
    const CountDownCtrl::TimeText time = CountDownCtrl::TimeTextOf(left);
    std::vector<FormatArg> args(time.args.begin(), time.args.end());
    const std::string bare = words(time.tid, args.data(), args.size());
    const FormatArg around[] = {FormatArg(bare)};
    return words("diamondbox1_freetime", around, 1);
  };
  auto dealText = [&] { return Utils::GetSecond2HourAndMinutes(Save()->mDailyDeal()->resetTime - Utils::GetTimeStamp()); };
  struct Step {
    const char* name;
    const char* language;
    int64_t advanceMs;
    bool reopen;
  };
  // The steps build on each other: the clock is never set back, and a language stays until a step
  // names another. They separate a change of time alone, of language alone, and a change while the
  // page is closed.
  const Step steps[] = {{"opened", "en", 0, false},          {"a second on", "en", 1000, false},
                        {"a language change", "de", 0, false}, {"a part of a second", "de", 400, false},
                        {"closed, changed, opened", "fr", 0, true}, {"a minute on", "fr", 60'000, false}};
  for (const Step& step : steps) {
    language = step.language;
    engine::WallClock::AdvanceMs(step.advanceMs);
    if (step.reopen) {
      // No frame runs between the language change and this Close, so the open page gets no update
      // in the new language. The texts have to be right from the opening alone.
      page->Close();
      UiTestDriver::Frames(2);
      page->Open();
    }
    // One frame is all the timers get to catch up.
    UiTestDriver::Frames(1);
    EXPECT_EQ(dial->Text_Time->text(), chestText()) << step.name;
    EXPECT_EQ(deal->Text_TimeLeft->text(), dealText()) << step.name;
  }
  // Lets the real clock run again, since a stopped one would last beyond this test.
  engine::WallClock::SetFixedUtcMs(std::nullopt);
  CoreLinks::Get().GetLanguageByTIDArgs = coreWords;
}

TEST_F(ShopPageTest, TheTenChestCardSpendsTenExtraChestsOrItsPrice) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemBox10* ten = Chests(page)->mBox10.get();
  ASSERT_NE(ten, nullptr);
  // Extra chests are spent as ten or not at all: 12 leave 2, while 9 stay untouched and the full
  // gem price is charged instead.
  struct Case {
    int32_t extra;
    int32_t extraAfter;
    int64_t charged;
  } cases[] = {{10, 0, 0}, {12, 2, 0}, {9, 9, Epic().Price10}};
  for (const Case& c : cases) {
    Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondLarge, c.extra);
    // Filled up for every case, so the amount charged is simply what is missing from 100000.
    Save()->UserInfo_SetDiamond(100000);
    ASSERT_TRUE(ten->Check());
    ten->Open();
    EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondLarge), c.extraAfter) << c.extra;
    EXPECT_EQ(100000 - Save()->GetDiamond(), c.charged) << c.extra;
  }
}

TEST_F(ShopPageTest, TheTimerAddsWholeIntervalsAndCarriesTheRest) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  // The table gives the interval in minutes, while the save's times are in seconds.
  const int64_t per = static_cast<int64_t>(Epic().Time) * 60;
  ASSERT_EQ(epic->PerTime, per);
  const int64_t now = Utils::GetTimeStamp();
  // One and a half intervals ago: the whole one becomes a chest and the start moves on by it, to
  // half an interval ago. Setting the start to now instead would lose the waiting time already
  // done.
  Save()->SetTimeBoxTime(Box::BoxChoose_DiamondLarge, now - per - per / 2);
  epic->UpdateBox();
  epic->UpdateTimer();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 1);
  // The clock is running in this test, hence the two seconds of tolerance.
  EXPECT_NEAR(static_cast<double>(Save()->GetTimeBoxTime(Box::BoxChoose_DiamondLarge)), static_cast<double>(now - per / 2), 2.0);
  // Even after a long absence one chest waits at most.
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 0);
  // Ten intervals would be worth ten chests, but the count must stop at one.
  Save()->SetTimeBoxTime(Box::BoxChoose_DiamondLarge, now - 10 * per);
  epic->UpdateBox();
  epic->UpdateTimer();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 1);
}

TEST_F(ShopPageTest, TheSingleWindowRevealsThePieceAndOffersTheNextPrice) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> equipment;
  // Keeps only lines that begin with the equipment event; rfind with position 0 matches at the
  // start of the line and nowhere else. The sink writes into a local list, so it must be removed
  // before that list goes away.
  const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
    if (line.rfind("analytics equipment ", 0) == 0) equipment.emplace_back(line);
  });
  // Read before the click, so that the opening can be seen to use exactly one transaction number.
  const uint32_t trans = Save()->SaveExtra()->mTransID;
  Chests(page)->mList[1]->ClickButton();  // a paid epic opening
  UiTestDriver::Frames(1);
  EXPECT_EQ(Save()->SaveExtra()->mTransID, trans + 1) << "the chest's item request";
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
  auto* window = engine::Object::FindObjectOfType<BoxOpenSingleUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->titleparent);
  EXPECT_FALSE(window->titleparent->activeSelf());
  // Long enough to pass the reveal at 1.75 seconds, which had not happened one frame after the
  // click.
  Seconds(2.0f);
  EXPECT_TRUE(window->titleparent->activeSelf()) << "revealed at 1.75 s";
  engine::Log::RemoveSink(sink);
  // The piece's event names where it came from by the source's member name.
  ASSERT_EQ(equipment.size(), 1u);
  EXPECT_NE(equipment[0].find("step=GET "), std::string::npos) << equipment[0];
  EXPECT_NE(equipment[0].find(" EquipSource=EDiamond_box_large gold=0"), std::string::npos) << equipment[0];
  Shot("BoxOpenSingle_2s");
  Seconds(2.0f);
  BoxOpenSingleRetryCtrl* retry = window->mRetryCtrl.get();
  EXPECT_TRUE(retry->notfreeparent->activeSelf());
  // The card's click paid the ladder's first step, so the repeat button must already show the
  // second, Price1[1].
  EXPECT_EQ(retry->mGoldNow->gold_(), Epic().Price1[1]);
  EXPECT_TRUE(retry->mGoldOld->gameObject()->activeSelf());
  Shot("BoxOpenSingle_end");
  // The repeat pays the next step and restarts the presentation.
  const int64_t gems = Save()->GetDiamond();
  // The charge must be the price just shown, and the title hidden again proves that the reveal
  // starts from the beginning.
  retry->onRetry();
  UiTestDriver::Frames(2);
  EXPECT_EQ(gems - Save()->GetDiamond(), Epic().Price1[1]);
  EXPECT_FALSE(window->titleparent->activeSelf());
}

TEST_F(ShopPageTest, TheTenChestWindowEndsAfterItsTilesAndShowsTheRepeatLast) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // The end time for ten tiles, which the two waits below enclose: at about 5.1 seconds the repeat
  // button is still hidden, at about 5.6 it is there.
  EXPECT_FLOAT_EQ(BoxOpen10UICtrl::EndTime(10), 5.2f);
  Chests(page)->mBox10->Open();
  UiTestDriver::Frames(1);
  auto* window = engine::Object::FindObjectOfType<BoxOpen10UICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->shownTiles, 10u);
  Seconds(5.1f);
  EXPECT_FALSE(window->Button_Retry->gameObject()->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(window->Button_Retry->gameObject()->activeSelf());
  Shot("BoxOpen10_end");
  // Fewer rolls than tiles: the tiles without a roll stay hidden.
  auto transfer = std::make_shared<BoxOpen10Proxy::Transfer>();
  // A single roll for ten tiles, registered under the name the window reads.
  transfer->data = {DropModel::DropData(PropType::eEquip, 1010101, 1)};
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(BoxOpen10Proxy::NAME, transfer));
  // Called directly on the window that is already open, so it takes the new transfer over the ten
  // tiles it was showing. Tile 1 is the first without a roll.
  window->OnOpen();
  EXPECT_EQ(window->shownTiles, 1u);
  EXPECT_FALSE(window->listItem[1]->gameObject()->activeSelf());
}

TEST(ShopPackRulesTest, APackShowsFromItsShowCondUntilBoughtAndTheSessionPacksByTheirId) {
  // Static, so the lambda below can read it without a capture. It outlives the test body, which is
  // why it is cleared before use.
  static std::set<int32_t> bought;
  bought.clear();
  Shop row;
  // The pack needs three cleared stages, and three is enough: 2 hides it, 3 and 4 show it.
  row.ID = 502;
  row.ShowCond = 3;
  ShopPackFacts facts;
  facts.isPackPurchased = [](int32_t id) { return bought.count(id) > 0; };
  struct Case {
    int32_t cleared;
    bool shows;
  } cases[] = {{2, false}, {3, true}, {4, true}};
  for (const Case& c : cases) {
    facts.TotalStageCleared = c.cleared;
    EXPECT_EQ(ShopPackRules::ByProgress(&row, facts, "test"), c.shows) << c.cleared;
  }
  // Here the session's id decides: the same row shows for 502 and hides for 501.
  facts.StaterPackSessionID = 502;
  EXPECT_TRUE(ShopPackRules::BySession(&row, facts, "test"));
  facts.StaterPackSessionID = 501;
  EXPECT_FALSE(ShopPackRules::BySession(&row, facts, "test"));
  // The facts still hold four cleared stages, enough to show the pack, so only the purchase can
  // hide it now.
  bought.insert(502);
  EXPECT_FALSE(ShopPackRules::ByProgress(&row, facts, "test"));
  EXPECT_FALSE(ShopPackRules::ByProgress(nullptr, facts, "test")) << "a section without its row stays hidden";
  // The battle pass also needs its season open.
  facts.TotalStageCleared = 100;
  // With 100 stages cleared, progress is not what holds the battle pass back; the closed season
  // is.
  facts.BattlePassSeasonOpen = false;
  EXPECT_FALSE(ShopPackRules::BattlePass(facts));
}

}  // namespace
