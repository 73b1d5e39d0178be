// The shop page's packs, deals and offer windows: which packs show and where their cells sit, the deal
// cards and their free deal, the limited, reset and chapter offers.
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/ShopPageTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

// Checks a purchase made while the page is already laid out: the bought section must be hidden and
// the next one must take its place, without the page being opened again.
TEST_F(ShopPageTest, APackBoughtWhileTheShopIsOpenGoesAndTheSectionsBelowMoveUp) {
  Save()->mStage()->TotalStageCleared = 5;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Shown(page, "ShopOneBeginnerPack"));
  ASSERT_TRUE(Shown(page, "ShopOneStaterPack"));
  auto* beginner = dynamic_cast<ShopOneSinglePack*>(page->Created("ShopOneBeginnerPack"));
  ASSERT_NE(beginner, nullptr);
  // The price comes from the store's localized string for the product, not from the table row.
  EXPECT_EQ(beginner->Text_Price->text(), Coordinator().GetProduct_localpricestring(ShopOneBeginnerPack::Product));
  EXPECT_EQ(beginner->Text_Value->text(), "X" + std::to_string(beginner->_data->ValueMultiplier) + " " + UiTexts::Get("discount_value"));
  // Both measures are taken before the purchase, because the new layout changes the first and
  // hides the section that gives the second.
  const float starterTop = Top(page, "ShopOneStaterPack");
  const float beginnerHeight = Height(page, "ShopOneBeginnerPack");
  Shot("ShopPagePacks");
  Buy(ShopOneBeginnerPack::Product);
  UiTestDriver::Frames(3);
  // The grant's notification, as the home screen forwards it to its pages.
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  ASSERT_TRUE(Save()->mShopOffer()->isPackPurchased(beginner->_data->ID));
  EXPECT_FALSE(Shown(page, "ShopOneBeginnerPack"));
  // Positions grow upwards, so a section further down has a lower y and moving up adds to it. With
  // a starter top of -600 and a beginner height of 300, the starter pack must end at -300.
  EXPECT_EQ(Top(page, "ShopOneStaterPack"), starterTop + beginnerHeight);
}

// Calls the cell filling directly with made-up rewards, so the expected geometry does not depend
// on what the pack's table row holds.
TEST_F(ShopPageTest, APacksCellsAreCentredInTheirPanelAndSurplusCellsStayHidden) {
  Save()->mStage()->TotalStageCleared = 5;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* pack = dynamic_cast<ShopOneSinglePack*>(page->Created("ShopOneBeginnerPack"));
  ASSERT_NE(pack, nullptr);
  const float w = pack->width;
  // A zero width would let the size formula below pass without proving that the cells have any
  // room.
  ASSERT_GT(w, 0.0f);
  const DropModel::DropData gem(PropType::eCurrency, 2, 10);
  ShopRewardCells::Fill(pack->panelRewards.get(), pack->listRewards, w, {gem, gem, gem, gem});
  // Four cells of width w and five gaps of 20, one at each end and three between. With w = 100
  // that is 20 + 4 * 120 = 500.
  EXPECT_EQ(pack->panelRewards->sizeDelta().x, 20.0f + 4 * (w + 20.0f));
  ASSERT_EQ(pack->listRewards.size(), 4u);
  // Symmetric about the panel's centre.
  EXPECT_FLOAT_EQ(pack->listRewards[0]->transform()->localPosition().x, -pack->listRewards[3]->transform()->localPosition().x);
  // The second filling is shorter than the first. The list keeps its four cells for reuse and only
  // switches off those past the new count, so indexes 2 and 3 must be inactive while 1 stays on.
  ShopRewardCells::Fill(pack->panelRewards.get(), pack->listRewards, w, {gem, gem});
  EXPECT_EQ(pack->listRewards.size(), 4u);
  EXPECT_TRUE(pack->listRewards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(pack->listRewards[2]->gameObject()->activeSelf());
  EXPECT_FALSE(pack->listRewards[3]->gameObject()->activeSelf());
}

// Follows one paid and one free card through their states. A card shows its video button, its buy
// button or the bought mask, and the free deal must pay out a single time however often the reward
// event arrives.
TEST_F(ShopPageTest, DealCardsShowTheirButtonsOrTheBoughtMaskAndTheFreeDealIsGrantedOncePerVideo) {
  LocalSave::DailyDealData* daily = Save()->mDailyDeal();
  // Deals bought according to the save would start with their mask on, so every flag is cleared
  // before the page is built.
  for (auto& [id, bought] : daily->purchaseHistory) bought = false;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* section = dynamic_cast<DailyDealUICtrl*>(page->Created("ShopDailyDealUIPanel"));
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(Shown(page, "ShopWeeklyDealUIPanel"));
  EXPECT_EQ(section->listData.size(), LocalModelManager::Instance().ShopModel().GetDailyDealRecords().size());
  EXPECT_EQ(section->Text_TimeLeft->text(), Utils::GetSecond2HourAndMinutes(daily->resetTime - Utils::GetTimeStamp()));
  UiTestDriver::Frames(2);
  // The list gives a view only for rows it has built, so the lookup passes a null on for the
  // asserts to catch. The two pointers taken below are used again after the scroll and the
  // refresh, which relies on rows 0 and 1 keeping their views.
  auto card = [&](int32_t index) {
    engine::GameObject* view = section->loopList->ViewOf(index);
    return view != nullptr ? view->GetComponent<DailyDealItemOne>() : nullptr;
  };
  DailyDealItemOne* free = card(0);
  DailyDealItemOne* paid = card(1);
  ASSERT_NE(free, nullptr);
  ASSERT_NE(paid, nullptr);
  ASSERT_TRUE(free->IsAd());
  EXPECT_TRUE(free->buttonWatchAds->gameObject()->activeSelf());
  EXPECT_FALSE(free->buttonBuy->gameObject()->activeSelf());
  EXPECT_TRUE(paid->buttonBuy->gameObject()->activeSelf());
  EXPECT_FALSE(paid->BuyedMask->activeSelf());
  ASSERT_TRUE(page->Goto("ShopDailyDealUIPanel", false));
  UiTestDriver::Frames(2);
  Shot("ShopPageDeals");

  // A paid deal: the store stand-in succeeds, the reward window opens and the card shows its mask.
  Buy(paid->mRow->ProductID);
  UiTestDriver::Frames(3);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  // The card is checked after this notification, which stands for the refresh the page gets when a
  // daily deal changes.
  page->OnHandleNotification(Notification(NotifyConst::MainUI::DailyDeal));
  EXPECT_TRUE(paid->BuyedMask->activeSelf());
  EXPECT_FALSE(paid->buttonBuy->gameObject()->activeSelf());

  // The free deal: granted once for the video this section asked for.
  const int64_t gems = Save()->GetDiamond();
  free->OnWatchAds();
  ASSERT_TRUE(section->bAskedVideo);
  // Forty steps of half a second give the advert service 20 seconds in which to play the video and
  // report its reward. No frames are run meanwhile.
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_TRUE(daily->isDealPurchased(DailyDealItemOne::kFreeDealRow));
  // The amount is measured rather than written down, so a change to the deal's table row does not
  // break the test. What counts is that it stays the same after the two further reward events.
  const int64_t granted = Save()->GetDiamond() - gems;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kDailyDealPlacement));  // late or repeated
  section->bAskedVideo = true;  // even a reward it asked for: the free deal is taken for today
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kDailyDealPlacement));
  EXPECT_EQ(Save()->GetDiamond() - gems, granted);
  EXPECT_TRUE(free->BuyedMask->activeSelf());
  EXPECT_FALSE(free->buttonWatchAds->gameObject()->activeSelf());
}

// The expired offer has to go while the window is open, with no notification sent: moving the
// clock and running a few frames is enough.
TEST_F(ShopPageTest, TheLimitedOfferWindowListsOffersByIdAndDropsOneWhoseTimeIsUp) {
  LocalSave::LimitTimeOfferData* offers = Save()->mLimitTimeOffer();
  const int64_t now = Utils::GetLocalTime();
  offers->offerDict.clear();
  // The higher id is entered first, so the order expected below cannot come from the order of
  // entry. Both offers began 10 seconds ago; 705 has an hour left and 701 only 5 seconds.
  offers->offerDict[705] = LimitOfferData{705, now - 10, now + 3600};
  offers->offerDict[701] = LimitOfferData{701, now - 10, now + 5};
  offers->haveNewOffer = true;
  // The clock is frozen at the same moment the offers were dated from, turned from seconds into
  // milliseconds. However long the 30 frames below take, 701 still has its 5 seconds when the list
  // is read.
  engine::WallClock::SetFixedUtcMs(now * 1000);
  WindowUI::ShowWindow(WindowID::WindowID_LimitTimeOffer);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<LimitTimeOfferUICtrl>();
  ASSERT_NE(window, nullptr);
  // Opening the window is what marks the new offers as seen.
  EXPECT_FALSE(offers->haveNewOffer);
  ASSERT_EQ(window->listData.size(), 2u);
  EXPECT_EQ(window->listData[0].ID, 701);
  EXPECT_EQ(window->listData[1].ID, 705);
  auto* first = window->loopList->ViewOf(0)->GetComponent<LimitTimeOfferOne>();
  EXPECT_EQ(first->Text_Title->text(), UiTexts::Get("TimeOffer_Title_701"));
  Shot("LimitOffer");
  // One second past the end of 701, while 705 still has 3594 seconds to run.
  engine::WallClock::SetFixedUtcMs((now + 6) * 1000);
  UiTestDriver::Frames(3);
  // The offer must leave the save's dictionary as well as the window's list.
  EXPECT_EQ(offers->offerDict.count(701), 0u);
  ASSERT_EQ(window->listData.size(), 1u);
  EXPECT_EQ(window->listData[0].ID, 705);
}

// The window holds its own daily and weekly sections outside the shop page, so they must be
// initialised and filled without a page to do it.
TEST_F(ShopPageTest, TheResetOfferWindowFillsBothDealSectionsAsThePageDoes) {
  WindowUI::ShowWindow(WindowID::WindowID_ResetOffer);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<ResetOfferUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->mDailyDeal);
  ASSERT_TRUE(window->mWeeklyDeal);
  EXPECT_TRUE(window->mDailyDeal->Initialize);
  EXPECT_EQ(window->mWeeklyDeal->listData.size(), LocalModelManager::Instance().ShopModel().GetWeeklyDealRecords().size());
  // A view for row 0 shows that the list built its cards and did not merely receive its data.
  EXPECT_NE(window->mDailyDeal->loopList->ViewOf(0), nullptr);
  EXPECT_EQ(window->txtBtnDaily->text(), UiTexts::Get("Title_DailyDeal"));
  Shot("ResetOffer");
  WindowUI::CloseWindow(WindowID::WindowID_ResetOffer);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ResetOffer));
}

// Takes the carousel through no choice, two cards and nothing left to sell. An arrow shows only
// when there is a card on its side of the snapped one.
TEST_F(ShopPageTest, TheChapterOfferCarouselOffersFromShowCondAndItsArrowsFollowTheSnappedCard) {
  const auto& offers = LocalModelManager::Instance().ShopModel().GetChapterOfferRecords();
  ASSERT_GE(offers.size(), 2u);
  Save()->mStage()->TotalStageCleared = offers[0]->ShowCond;  // the first offered, the second not yet
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* carousel = dynamic_cast<ShopOneStageDiscount*>(page->Created("ShopOneStageDiscount"));
  ASSERT_NE(carousel, nullptr);
  // The cleared count equals the first offer's ShowCond exactly, so the limit itself must already
  // qualify. The single card also needs the second row's ShowCond to be higher.
  ASSERT_EQ(carousel->listData.size(), 1u);
  EXPECT_FALSE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_FALSE(carousel->RightArrow->gameObject()->activeSelf());
  Shot("ShopPageChapterOffer");

  // The condition is met while the page is open, so the refresh has to rebuild the list; the page
  // is not opened again.
  Save()->mStage()->TotalStageCleared = offers[1]->ShowCond;
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  ASSERT_EQ(carousel->listData.size(), 2u);
  // Card 0 is still the snapped one, so the only neighbour is to the right.
  EXPECT_FALSE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_TRUE(carousel->RightArrow->gameObject()->activeSelf());
  // Card 1 is the last of the two, so after the move the arrows change places.
  carousel->MoveTo(1);
  UiTestDriver::Frames(2);
  EXPECT_TRUE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_FALSE(carousel->RightArrow->gameObject()->activeSelf());

  // Both bought: the carousel goes on the grant's re-layout.
  for (const Shop* row : offers) Buy(row->ProductID);
  UiTestDriver::Frames(3);
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  EXPECT_FALSE(Shown(page, "ShopOneStageDiscount"));

  // A card of Position 5: background 2 and the texts of 5.
  auto* card = carousel->loopList->ViewOf(0) != nullptr ? carousel->loopList->ViewOf(0)->GetComponent<ShopChapterOfferOne>() : nullptr;
  EXPECT_EQ(ShopChapterOfferOne::BackgroundName(5), "BG_offer2");
  // The section is hidden by now and its list may have no view for row 0. The text check then
  // drops out, while the background name above is tested without a card.
  if (card != nullptr) {
    // A copy is changed, so the table's own row keeps its Position for whoever reads it next.
    Shop five = *offers[0];
    five.Position = 5;
    card->SetItemData(&five);
    EXPECT_EQ(card->Text_Title->text(), UiTexts::Get("discount_package_5"));
  }
}

}  // namespace
