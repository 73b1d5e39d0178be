// The personal offer windows, driven from the battle page and through the store stand-in: the pop-up of a
// queued offer, the selection of its slots, the purchase and what the save holds afterwards; an offer running
// out on screen and one whose purchase is still on its way. The list's redraws and the funding window are in
// OfferScreensTestFunding.cpp.
#include <gtest/gtest.h>

#include "tests/screens/shop/OfferScreensTestEnv.h"

namespace {

using namespace offer_screens_test;

TEST_F(OfferScreensTest, AQueuedOfferPopsUpIsCustomizedByPathAndBoughtIntoTheBag) {
  const std::vector<int32_t> codes = Codes(2);
  ASSERT_EQ(codes.size(), 2u);
  PutOffer(codes);
  Offers()->listQueueOffer = {kOffer};
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Open(WindowID::WindowID_PersonalOfferPopup));
  auto* popup = Find<PersonalOfferPopupUICtrl>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->mTransfer.has_value());
  EXPECT_EQ(popup->mTransfer->OfferID, kOffer);
  EXPECT_NE(popup->mTransfer->UIdestinationPos, nullptr);
  EXPECT_TRUE(popup->mCard->Button_Customize->gameObject()->activeSelf());
  EXPECT_FALSE(popup->mCard->Button_Purchase->gameObject()->activeSelf());
  UiTestDriver::Frames(30);
  Shot("PersonalOfferPopup");

  ASSERT_TRUE(UiTestDriver::Click(PathOf(popup->mCard->Button_Customize->gameObject())));
  ASSERT_TRUE(Open(WindowID::WindowID_PersonalOfferItemSelection));
  UiTestDriver::Frames(30);
  auto* select = Find<PersonalOfferItemSelect>();
  EXPECT_EQ(select->currentIndex, 1);
  const int32_t first = PickFirst();
  ASSERT_NE(first, 0);
  // One slot still empty: the next button stays, and the window stays on the slot just filled.
  EXPECT_TRUE(select->Button_Next->gameObject()->activeSelf());
  EXPECT_FALSE(select->Button_Confirm->gameObject()->activeSelf());
  EXPECT_EQ(select->currentIndex, 1);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(select->Button_Next->gameObject())));
  EXPECT_EQ(select->currentIndex, 2);
  const int32_t second = PickFirst();
  EXPECT_TRUE(select->Button_Confirm->gameObject()->activeSelf());
  Shot("PersonalOfferItemSelect");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(select->Button_Confirm->gameObject())));
  EXPECT_FALSE(Open(WindowID::WindowID_PersonalOfferItemSelection));
  EXPECT_TRUE(popup->mCard->Button_Purchase->gameObject()->activeSelf());

  ASSERT_TRUE(UiTestDriver::Click(PathOf(popup->mCard->Button_Purchase->gameObject())));
  UiTestDriver::Frames(5);
  EXPECT_EQ(Offers()->offerDict.count(kOffer), 0u);
  Save()->FlushAtQuit();
  auto bag = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
  ASSERT_NE(bag, nullptr);
  bool firstIn = false, secondIn = false;
  for (const auto& [key, equip] : bag->list) {
    firstIn = firstIn || equip.EquipID == first;
    secondIn = secondIn || equip.EquipID == second;
  }
  EXPECT_TRUE(firstIn);
  EXPECT_TRUE(secondIn);
}

TEST_F(OfferScreensTest, ThePopUpLeavesTheQueueOnEveryCloseAndOnlyItsButtonFlies) {
  PutOffer({});
  for (bool button : {true, false}) {
    Offers()->listQueueOffer = {kOffer};
    Facade::Instance().RegisterProxy(std::make_shared<Proxy>(PersonalOfferPopupProxy::NAME, PersonalOfferPopupProxy::Transfer{kOffer, nullptr, nullptr}));
    WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferPopup);
    UiTestDriver::Frames(3);
    auto* popup = Find<PersonalOfferPopupUICtrl>();
    ASSERT_NE(popup, nullptr);
    // Without slots the purchase button shows at once.
    EXPECT_TRUE(popup->mCard->Button_Purchase->gameObject()->activeSelf());
    EXPECT_FALSE(popup->mCard->Button_Customize->gameObject()->activeSelf());
    if (button) popup->Dismiss();
    else WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPopup);
    UiTestDriver::Frames(3);
    EXPECT_FALSE(Open(WindowID::WindowID_PersonalOfferPopup));
    EXPECT_TRUE(Offers()->listQueueOffer.empty()) << button;
  }
}

TEST_F(OfferScreensTest, AnOfferRunningOutLeavesTheListAndThePopUpUnlessItsPurchaseIsOnItsWay) {
  PutOffer({}, 30);
  WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferPanel);
  UiTestDriver::Frames(3);
  auto* list = Find<PersonalOfferUICtrl>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listData.size(), 1u);
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("PersonalOfferList");

  // A purchase the store hands over a minute later: the card keeps the offer past its end.
  const int64_t start = engine::WallClock::UtcNowMs();
  engine::WallClock::SetFixedUtcMs(start);
  engine::StoreService::QueueOutcome({Kind::Late, {}, 60});
  Buy(Product());
  engine::WallClock::SetFixedUtcMs(start + 35'000);
  UiTestDriver::Frames(3);
  EXPECT_EQ(Offers()->offerDict.count(kOffer), 1u);
  engine::WallClock::AdvanceMs(30'000);
  UiTestDriver::Frames(3);
  EXPECT_EQ(Offers()->offerDict.count(kOffer), 0u) << "granted, then gone";
  EXPECT_TRUE(list->listData.empty());

  // Without a purchase the card ends the offer on its frame.
  PutOffer({}, 3600);
  list->Rebuild();
  UiTestDriver::Frames(2);
  engine::WallClock::AdvanceMs(3'700'000);
  UiTestDriver::Frames(2);
  EXPECT_EQ(Offers()->offerDict.count(kOffer), 0u);
  EXPECT_TRUE(list->listData.empty());
}

TEST_F(OfferScreensTest, APurchaseValidatedAtTheNextStartAfterTheOfferRanOutStillGrantsItsBasket) {
  const std::vector<int32_t> codes = Codes(1);
  ASSERT_EQ(codes.size(), 1u);
  PutOffer(codes, 60);
  const int32_t pick = LocalModelManager::Instance().EquipStatModel().GetSIDPersonalOffer(codes[0]).front();
  Offers()->SetSelectedRecord(kOffer, 1, DropModel::DropData(PropType::eEquip, pick, 1));
  Offers()->SavePersonalOfferData();
  const int64_t gems = Save()->GetDiamond();
  engine::StoreService::QueueOutcome({Kind::Defer, {}, 0, true});
  Buy(Product());
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs() + 3'600'000);
  Restart(true);
  UiTestDriver::Frames(3);
  EXPECT_EQ(Offers()->offerDict.count(kOffer), 0u);
  EXPECT_EQ(Save()->GetDiamond(), gems + 300);
  bool picked = false;
  for (const auto& [key, equip] : Save()->mEquip()->list) picked = picked || equip.EquipID == pick;
  EXPECT_TRUE(picked);
}

}  // namespace
