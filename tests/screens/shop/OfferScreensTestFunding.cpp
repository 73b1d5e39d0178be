// The personal offer list's rebuilds and redraws, and the funding window: its pages' progress, claims and
// pass purchase, and the shard choice.
#include <gtest/gtest.h>

#include "tests/screens/shop/OfferScreensTestEnv.h"

namespace {

using namespace offer_screens_test;

TEST_F(OfferScreensTest, TheListRebuildsWhenTheCountsDifferAndOnlyRedrawsWhenTheyMatch) {
  PutOffer({});
  WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);
  auto* list = Find<PersonalOfferUICtrl>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listData.size(), 1u);
  WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);

  // An offer added while the list was closed: the counts differ and the list is rebuilt with it.
  PersonalOfferDataManager::PersonalOfferProperty other = Offers()->offerDict[kOffer];
  other.ID = 6;
  Offers()->offerDict[6] = other;
  WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);
  ASSERT_EQ(list->listData.size(), 2u);
  EXPECT_EQ(list->listData[0].ID, kOffer);  // the record's order: ascending ids
  EXPECT_EQ(list->listData[1].ID, 6);
  WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);

  // One that ran out while the list was closed keeps its card (the counts match) until its first frame.
  Offers()->offerDict[6].ExpiredTime = engine::WallClock::UtcNowSeconds() - 5;
  WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);
  EXPECT_EQ(Offers()->offerDict.count(6), 0u);
  ASSERT_EQ(list->listData.size(), 1u);
  EXPECT_EQ(list->listData[0].ID, kOffer);
}

// --- the funding window ---

TEST(FundingPieces, TheProgressText) {
  EXPECT_EQ(FundingPage::ProgressText(6, 20), "5/20");
  EXPECT_EQ(FundingPage::ProgressText(21, 20), UiTexts::Get("UI_COMPLETED"));
  EXPECT_EQ(FundingPage::ProgressText(20, 20), "19/20");
}

TEST_F(OfferScreensTest, TheGemFundIsBoughtWithItsPopUpOpenThenAPremiumStepIsClaimed) {
  Save()->mStage()->CurrentChapter = 2;
  auto* gems = Save()->mGemFunding();
  gems->passUnlocked = false;
  for (auto& [chapter, step] : gems->dataDic) step = GrowthFundingManager::GemFundingProperty{false, false, chapter};
  WindowUI::ShowWindow(WindowID::WindowID_GrowthFunding);
  UiTestDriver::Frames(3);
  auto* window = Find<GrowthFundingUICtrl>();
  ASSERT_NE(window, nullptr);
  GemFundingUICtrl* page = window->mGemPage.get();
  EXPECT_TRUE(page->BuyPassBanner->activeSelf());
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("GrowthFunding");
  // The premium side before the pass: refused, nothing changes.
  EXPECT_FALSE(page->Claim(1, true));
  EXPECT_FALSE(gems->GetGemGrowthProperty(1)->premiumRewardClaimed);

  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->Button_Info->gameObject())));
  ASSERT_TRUE(Open(WindowID::WindowID_GemFundingInfo));
  auto* info = Find<GemFundingInfoUICtrl>();
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("GemFundingInfo");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->Button_Purchase->gameObject())));
  UiTestDriver::Frames(5);
  EXPECT_TRUE(gems->PassUnlocked());
  EXPECT_FALSE(Open(WindowID::WindowID_GemFundingInfo));
  EXPECT_FALSE(page->BuyPassBanner->activeSelf());
  const int64_t before = Save()->GetDiamond();
  EXPECT_TRUE(page->Claim(1, true));
  EXPECT_TRUE(gems->GetGemGrowthProperty(1)->premiumRewardClaimed);
  EXPECT_GT(Save()->GetDiamond(), before);
}

TEST_F(OfferScreensTest, TheShardChoiceWithoutAPickShowsTheTipAndWithoutArgumentsGrantsNothing) {
  Facade::Instance().RemoveProxy(ShardSelectProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_ShardSelectPanel);
  UiTestDriver::Frames(3);
  auto* choice = Find<ShardSelectUICtrl>();
  ASSERT_NE(choice, nullptr);
  ASSERT_FALSE(choice->items.empty());
  EXPECT_FALSE(choice->mTransfer.has_value());
  const size_t bag = Save()->mEquip()->list.size();
  choice->Choose(choice->items.front()->shardId);
  choice->OnSelect();
  EXPECT_EQ(Save()->mEquip()->list.size(), bag);
  WindowUI::CloseWindow(WindowID::WindowID_ShardSelectPanel);
  UiTestDriver::Frames(2);

  int selected = 0;
  Facade::Instance().RegisterProxy(std::make_shared<ShardSelectProxy>(ShardSelectProxy::Transfer{20, [&selected] { ++selected; }}));
  WindowUI::ShowWindow(WindowID::WindowID_ShardSelectPanel);
  UiTestDriver::Frames(3);
  EXPECT_EQ(choice->chosen, 0);
  choice->OnSelect();  // no pick: the tip, nothing granted
  EXPECT_EQ(selected, 0);
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("ShardSelect");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(choice->items.front()->gameObject())));
  ASSERT_TRUE(UiTestDriver::Click(PathOf(choice->Button_Select->gameObject())));
  EXPECT_EQ(selected, 1);
  EXPECT_GT(Save()->mEquip()->list.size(), bag);
}

}  // namespace
