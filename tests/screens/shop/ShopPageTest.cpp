// The shop page: which sections show and where, scrolling to a section, and the chest section's cards
// with their free chests, price ladders and the video a card asks for.
#include "engine/platform/AdvertService.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/shop/ShopPageTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

TEST_F(ShopPageTest, TheSectionsStackUnderEachOtherAndAGotoScrollsToAShownOne) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Shown(page, "ShopOneDiamondBox"));
  ASSERT_TRUE(Shown(page, "ShopOneDiamond"));
  EXPECT_EQ(page->uppos, -100.0f);
  // Every shown section sits right under the one before it, the first 100 below the top.
  float y = -100.0f, total = 100.0f;
  for (const std::string& name : page->openlist) {
    if (!Shown(page, name.c_str())) continue;
    EXPECT_EQ(Top(page, name.c_str()), y) << name;
    y -= Height(page, name.c_str());
    total += Height(page, name.c_str());
  }
  const float content = page->mScrollRect->content()->sizeDelta().y;
  EXPECT_EQ(content, total + 200.0f);
  EXPECT_EQ(page->maxcontenty, content - page->windowt->sizeDelta().y);
  EXPECT_EQ(page->windowt->sizeDelta().y, 1280.0f + page->windowt->anchoredPosition().y);
  Shot("ShopPage");

  // The gem section's top comes to the first section's place, with a glide.
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond"));
  page->OnHandleNotification(Notification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond")));
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneDiamond"), page->maxcontenty));
  UiTestDriver::Frames(60);
  EXPECT_NEAR(page->mScrollRect->content()->anchoredPosition().y, page->gotopos, ScrollRectBase::kGotoStopDistance);

  // A section hidden by the last layout is no goal, even though it keeps its old place.
  Save()->mGuideData()->mGameSystemMask = 0;
  page->Open();
  EXPECT_FALSE(Shown(page, "ShopOneDiamondBox"));
  EXPECT_FALSE(page->Goto("ShopOneDiamondBox", false));
  // While the free-chest guide waits at the chest, every goto asks for the chest section.
  Save()->mGuideData()->mDiamondBox = 1;
  EXPECT_FALSE(page->Goto("ShopOneDiamond", false));
  Save()->mGuideData()->mGameSystemMask = 2;
  page->Open();
  EXPECT_TRUE(page->Goto("ShopOneGold", false));
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneDiamondBox"), page->maxcontenty));
}

TEST_F(ShopPageTest, AShortContentScrollsNowhereAndTheStoreDecidesThePackSections) {
  Save()->mGuideData()->mGameSystemMask = 0;
  PurchaseManager::ResetForTest();  // no store: no pack or deal section
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Only the gem and the gold sections, in that order.
  EXPECT_TRUE(Shown(page, "ShopOneGold"));
  EXPECT_EQ(Top(page, "ShopOneGold"), Top(page, "ShopOneDiamond") - Height(page, "ShopOneDiamond"));
  // A viewport taller than the content: every goto stays at 0.
  page->windowt->SetSizeDelta({page->windowt->sizeDelta().x, 3000.0f});
  page->Open();
  EXPECT_EQ(page->maxcontenty, 0.0f);
  EXPECT_TRUE(page->Goto("ShopOneDiamond", false));
  EXPECT_EQ(page->gotopos, 0.0f);
  EXPECT_EQ(page->Created("ShopOneDiamondBox"), nullptr) << "a false rule never makes the section";
  for (const char* name : {"ShopOneStageDiscount", "ShopOneBeginnerPack", "ShopOneStaterPack", "ShopDailyDealUIPanel",
                           "ShopWeeklyDealUIPanel", "ShopOneBattlePass"})
    EXPECT_FALSE(page->IsShown(name)) << name;
  EXPECT_TRUE(page->IsShown("ShopOneDiamond"));
}

TEST(ChestSpendRules, FreeChestsComeFirstThenTheLadderPriceTheGemsCover) {
  using K = ChestSpend::Kind;
  const std::vector<int32_t> four{60, 80, 100, 120};
  struct Case {
    int32_t timed, extra;
    int64_t gems;
    std::vector<int32_t> ladder;
    int32_t count;
    K kind;
    int32_t charged;
  } cases[] = {
      {1, 1, 0, four, 0, K::Timed, 0},          // the timed chest before an extra one
      {0, 2, 0, four, 3, K::Extra, 0},          // then an extra chest, whatever the ladder
      {0, 0, 500, four, 0, K::Gems, 60},        // the ladder's steps...
      {0, 0, 500, four, 3, K::Gems, 120},
      {0, 0, 500, four, 7, K::Gems, 120},       // ...staying at the last one
      {0, 0, 500, {70}, 5, K::Gems, 70},        // a ladder of one
      {0, 0, 59, four, 0, K::Refused, 0},       // gems short
      {0, 0, 60, four, 0, K::Gems, 60},         // gems just enough
      {0, 0, 5000, {}, 0, K::Refused, 0},       // no price at all: never free
  };
  for (const Case& c : cases) {
    const ChestSpend s = ChestSpend::Single(c.timed, c.extra, c.gems, c.ladder, c.count);
    EXPECT_EQ(s.kind, c.kind) << c.timed << " " << c.extra << " " << c.gems << " " << c.count;
    EXPECT_EQ(s.gems, c.charged) << c.count;
  }
  EXPECT_TRUE(ChestSpend::Single(0, 0, 5000, {}, 0).noPrice);
  // Ten chests: ten extra chests are spent even when the gems would do; nine are not enough.
  EXPECT_EQ(ChestSpend::Ten(10, 99999, 2700).kind, K::Extra);
  EXPECT_EQ(ChestSpend::Ten(10, 0, 2700).extraSpent, 10);
  EXPECT_EQ(ChestSpend::Ten(9, 99999, 2700).gems, 2700);
  EXPECT_EQ(ChestSpend::Ten(9, 2699, 2700).kind, K::Refused);
  EXPECT_TRUE(ChestSpend::Ten(0, 99999, 0).noPrice);
}

TEST_F(ShopPageTest, TheEpicCardWalksItsLadderFromTheCardAndItsRepeats) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  ASSERT_NE(epic, nullptr);
  // A card click, then five repeats from the result window.
  std::vector<int32_t> charged;
  for (int i = 0; i < 6; ++i) {
    const int64_t before = Save()->GetDiamond();
    if (i == 0) epic->ClickButton();
    else epic->mTransfer->retry_callback();
    UiTestDriver::Frames(1);
    charged.push_back(static_cast<int32_t>(before - Save()->GetDiamond()));
  }
  const std::vector<int32_t>& ladder = Epic().Price1;
  EXPECT_EQ(charged, (std::vector<int32_t>{ladder[0], ladder[1], ladder[2], ladder[2], ladder[2], ladder[2]}));
  // A free opening charges nothing and leaves the ladder's step.
  const int32_t step = epic->mTransfer->count;
  Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondLarge, 1);
  const int64_t gems = Save()->GetDiamond();
  epic->mTransfer->retry_callback();
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(epic->mTransfer->count, step);
  // The epic chest opens its timed chest with no video.
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 1);
  epic->ClickButton();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(Save()->GetDiamond(), gems);
}

TEST_F(ShopPageTest, OnlyTheNormalCardThatAskedForTheVideoOpensAndTheOtherFindsNothingFree) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  ShopItemBoxSilver* silver = Chests(page)->mBoxSilver.get();
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(silver, nullptr);
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondNormal, 1);
  Save()->UserInfo_SetDiamond(0);
  // Openings are counted by the result each card hands its window.
  auto opened = [&] {
    const bool any = normal->mTransfer->data.id != 0 || silver->mTransfer->data.id != 0;
    normal->mTransfer->data = {};
    silver->mTransfer->data = {};
    return any;
  };
  opened();
  // With a timed chest waiting the card asks for a video, even with an extra chest in hand.
  normal->ClickButton();
  EXPECT_TRUE(normal->bAskedVideo);
  EXPECT_FALSE(silver->bAskedVideo);
  EXPECT_FALSE(opened());
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);  // played to its end
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 0);
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondNormal), 1) << "one chest for one reward";
  EXPECT_TRUE(opened());
  EXPECT_FALSE(normal->bAskedVideo);
  // A late or repeated reward opens nothing more, on either card.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kNormalChestPlacement));
  EXPECT_FALSE(opened());
  // The two-button card's video opening after the timed chest is gone: nothing free, nothing rolled.
  silver->VideoOpen();
  EXPECT_FALSE(opened());
  EXPECT_EQ(Save()->GetDiamond(), 0);
  // No timed chest, an extra chest: the card opens at once and charges nothing.
  normal->ClickButton();
  EXPECT_TRUE(opened());
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondNormal), 0);
  EXPECT_EQ(Save()->GetDiamond(), 0);
  // Nothing free and no gems: nothing rolled, the gems stay at 0.
  normal->Open();
  EXPECT_FALSE(opened());
  EXPECT_EQ(Save()->GetDiamond(), 0);
}

}  // namespace
