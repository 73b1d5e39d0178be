// The personal offer windows and the funding window, driven from the battle page and through the store
// stand-in: the pop-up of a queued offer, the selection of its slots, the purchase and what the save
// holds afterwards; an offer running out on screen and one whose purchase is still on its way; the
// funding pages' progress, claims and pass purchase, and the shard choice.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/platform/StoreService.h"
#include "src/core/GameTools.h"
#include "src/core/Registries.h"
#include "src/save/FileUtils.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/PersonalOfferData.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/FundingUICtrls.h"
#include "src/screens/shop/PersonalOfferUICtrls.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;
using Kind = engine::StoreService::Outcome::Kind;
using Item = PersonalOfferDataManager::PersonalOfferItem;

class OfferScreensTest : public PurchaseTest {
 protected:
  static constexpr int32_t kOffer = 5;  // the fusion offer: its Shop row carries the product
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    InstallBattlePageLinks();
    Offers()->offerDict.clear();
    Offers()->listQueueOffer.clear();
  }
  static PersonalOfferDataManager::PersonalOfferData* Offers() { return Save()->mPersonalOffer(); }
  static std::string Product() { return LocalModelManager::Instance().ShopModel().GetBeanById(kOffer)->ProductID; }
  // Selection codes whose item sets are not empty, in code order.
  static std::vector<int32_t> Codes(size_t n) {
    std::vector<int32_t> out;
    for (int32_t code = 101; code <= 166 && out.size() < n; ++code)
      if (!LocalModelManager::Instance().EquipStatModel().GetSIDPersonalOffer(code).empty()) out.push_back(code);
    return out;
  }
  // An offer on display for an hour: 300 gems, then one selection slot per code.
  static void PutOffer(const std::vector<int32_t>& codes, int64_t secondsLeft = 3600) {
    std::vector<DropModel::DropData> rewards{{PropType::eCurrency, 2, 300}};
    for (int32_t code : codes) rewards.emplace_back(PropType::ePersonalOffer, code, 1);
    PersonalOfferDataManager::PersonalOfferProperty offer;
    offer.ID = kOffer;
    const int64_t now = engine::WallClock::UtcNowSeconds();
    offer.StartTime = now - 10;
    offer.ExpiredTime = now + secondsLeft;
    offer.Basket = PersonalOfferDataManager::PersonalOfferData::SetRewardToBasket(rewards);
    Offers()->offerDict[kOffer] = offer;
  }
  MainUIPageBattlePlusCtrl* OpenPage() {
    // Under the main window's layer, as the home screen holds it: the windows draw over it.
    engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/2BattlePlus");
    if (view == nullptr) return nullptr;
    GameTools::SetParentNormal(view, engine::GameObject::Find("UIRoot")->transform()->Find("Main"));
    engine::Transform* offset = view->transform()->Find("offset");
    auto* page = offset ? offset->gameObject()->GetComponent<MainUIPageBattlePlusCtrl>() : nullptr;
    if (page == nullptr) return nullptr;
    page->Init();
    page->OnLanguageChange();
    page->Open();
    UiTestDriver::Frames(3);
    return page;
  }
  template <class T>
  static T* Find() { return engine::Object::FindObjectOfType<T>(); }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  // Picks the first item of the current slot by tapping its icon.
  static int32_t PickFirst() {
    auto* select = Find<PersonalOfferItemSelect>();
    engine::GameObject* view = select->gridView->ViewOf(0);
    if (view == nullptr) return 0;
    auto* item = view->GetComponent<POAvailableSelectItem>();
    if (item == nullptr || !item->mEquipCtrl) {
      ADD_FAILURE() << "no choosable item";
      return 0;
    }
    EXPECT_TRUE(UiTestDriver::Click(PathOf(item->mEquipCtrl->gameObject())));
    return item->itemId;
  }
};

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
