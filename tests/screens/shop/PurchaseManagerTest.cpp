// Real-money purchases from the click to the grant, over the store and receipt-check stand-ins, each
// outcome read back from the save on disk after a restart.
#include <gtest/gtest.h>

#include "engine/base/WallClock.h"
#include "engine/json/Json.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/RecurringEventData.h"
#include "src/save/ProtocolMessages.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/shop/PurchaseTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::StoreService;
using engine::UiTestDriver;
using Kind = StoreService::Outcome::Kind;

const std::vector<std::string> kNotes = {"MainUI_DailyDeal",     "MainUI_WeeklyDeal",    "ShopUI_Update",
                                         "MainUI_BattlePass",    "GrowthPass_UpdateUI",  "GrowthPass_UpdateNoti",
                                         "HeroList_Update",      "MainUI_LimitTimeOffer", "MainUI_PersonalOffer",
                                         "PUB_UI_UPDATE_CURRENCY"};

std::vector<std::string> Without(std::vector<std::string> notes, const std::string& name) {
  std::erase(notes, name);
  return notes;
}

int32_t Row(const std::string& productId) {
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(productId);
  return row != nullptr ? row->ID : 0;
}

TEST_F(PurchaseTest, TheCatalogueStartsWithTheSixGemPacksAndEveryProductHasAKindAndARow) {
  ASSERT_TRUE(Coordinator().IsValid());
  const auto catalogue = IAPManager::Instance()->GetAllProductInfo();
  ASSERT_GE(catalogue.size(), 6u);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Coordinator().GetProductID(i), Id("gempack" + std::to_string(i + 1)));
    EXPECT_EQ(Row(Coordinator().GetProductID(i)), 201 + i);
  }
  for (const IAPProductInfo& p : catalogue) {
    EXPECT_TRUE(PurchaseManager::Classify(p.Id).has_value()) << p.Id;
    EXPECT_NE(Row(p.Id), 0) << p.Id;
    EXPECT_NE(StoreService::WithID(p.Id), nullptr) << p.Id << " is not sold by the store";
  }
  EXPECT_EQ(Coordinator().GetProductID(static_cast<int32_t>(catalogue.size())), "");
  EXPECT_EQ(Coordinator().GetProduct_localpricestring(static_cast<int32_t>(catalogue.size())), "0.01$");
  // And the other way: every shop row sold for real money is in the catalogue and the store, at its price
  // (the season packs among them), so that its button can be bought.
  for (const Shop& row : LocalModelManager::Instance().ShopModel().GetAllBeans()) {
    if (row.PriceType != static_cast<int32_t>(PriceType::Cash)) continue;
    const auto in = std::find_if(catalogue.begin(), catalogue.end(), [&](const IAPProductInfo& p) { return p.Id == row.ProductID; });
    ASSERT_NE(in, catalogue.end()) << "row " << row.ID << " " << row.ProductID << " is not in the catalogue";
    EXPECT_FLOAT_EQ(in->Price, row.Price) << row.ProductID;
    const StoreService::Product* sold = StoreService::WithID(row.ProductID);
    ASSERT_NE(sold, nullptr) << row.ProductID << " is not sold by the store";
    EXPECT_NEAR(sold->localizedPrice, row.Price, 1e-4) << row.ProductID;
  }
}

TEST_F(PurchaseTest, EveryKindOfProductIsMarkedNotifiedAndGrantedOnce) {
  struct Case {
    const char* word;
    std::vector<std::string> notes;  // in order
    bool rewardWindow;
    std::function<bool()> marked;    // read back from the save after the restart
    std::function<void()> before = nullptr;
  };
  auto offerBought = [](const std::string& word) {
    return [word] { return Save()->mShopOffer()->isPackPurchased(Row(Id(word))); };
  };
  auto triggered = [](const std::string& word) {
    return [word] {
      const auto& ids = Save()->mLimitTimeOffer()->AlreadyTriggerID;
      return std::find(ids.begin(), ids.end(), Row(Id(word))) != ids.end();
    };
  };
  const Case cases[] = {
      {"dailysuperpack", {"MainUI_DailyDeal", "MainUI_DailyDeal", "PUB_UI_UPDATE_CURRENCY"}, true,
       [] { return Save()->mDailyDeal()->isDealPurchased(304); }},
      // Both deal records send the daily name; the coordinator then sends its own.
      {"hugeartifact", {"MainUI_DailyDeal", "MainUI_WeeklyDeal", "PUB_UI_UPDATE_CURRENCY"}, true,
       [] { return Save()->mWeeklyDeal()->isDealPurchased(901); }},
      {"starterpack", {"ShopUI_Update", "PUB_UI_UPDATE_CURRENCY"}, true, offerBought("starterpack")},
      {"battlepass", {"ShopUI_Update", "MainUI_BattlePass"}, false, [] { return Save()->mBattlePass()->PassUnlocked(); }},
      {"gemsfund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, false, [] { return Save()->mGemFunding()->PassUnlocked(); }},
      {"shardsfund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, false,
       [] { return Save()->mShardFunding()->PassUnlocked(); }},
      {"herotomee", {"HeroList_Update"}, true, [] { return true; }},
      {"tomeemarksman", {"MainUI_LimitTimeOffer"}, true,
       [=] { return offerBought("tomeemarksman")() && triggered("tomeemarksman")(); }},
      // Of the limited offers with a trailing 1 only the trigger is kept: the pack may come again.
      {"rurorevazbaldemaster1", {"MainUI_LimitTimeOffer"}, true,
       [=] { return !offerBought("rurorevazbaldemaster1")() && triggered("rurorevazbaldemaster1")(); }},
      {"welcomeoffer", {"MainUI_PersonalOffer"}, false, offerBought("welcomeoffer")},
      {"gempack3", {"PUB_UI_UPDATE_CURRENCY"}, false, [] { return true; }},
      // A season pack pays its points and is gone for the day.
      {"returneventsmall", {}, false,
       [] {
         for (const RecurringPack& p : Save()->mRecurringEventData()->GetPacks())
           if (p.ID == Row(Id("returneventsmall"))) return !p.IsAvailable && Save()->mRecurringEventData()->Score == 100;
         return false;
       },
       [] { Save()->mRecurringEventData()->GetPacks(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const int64_t gems = Save()->GetDiamond();
    const size_t lines = Successes().size();
    NoteRecorder notes(kNotes);
    if (c.before) c.before();
    Buy(Id(c.word));
    EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
    EXPECT_EQ(Without(notes.notes(), "PUB_UI_UPDATE_CURRENCY").size(),
              Without(c.notes, "PUB_UI_UPDATE_CURRENCY").size());
    EXPECT_EQ(Without(notes.notes(), "PUB_UI_UPDATE_CURRENCY"), Without(c.notes, "PUB_UI_UPDATE_CURRENCY"));
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple), c.rewardWindow);
    EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
    const int64_t added = Save()->GetDiamond() - gems;

    Restart();
    ASSERT_EQ(Successes().size(), lines + 1);
    EXPECT_EQ(Successes().back().rfind(Id(c.word) + ";GPA.", 0), 0u) << Successes().back();
    EXPECT_TRUE(c.marked());
    EXPECT_EQ(Save()->GetDiamond(), gems + added) << "the grant is on disk and is not paid twice";
    if (std::string(c.word) == "gempack3") {
      EXPECT_EQ(added, 1200);
    }
  }
}

TEST_F(PurchaseTest, EachStoreFailureReasonEndsTheWaitAsItsTableSays) {
  using R = StoreService::FailureReason;
  struct Case {
    R reason;
    bool line;
    bool popup;
  } cases[] = {
      {R::PurchasingUnavailable, false, true}, {R::ExistingPurchasePending, true, true},
      {R::ProductUnavailable, false, true},    {R::SignatureInvalid, true, true},
      {R::UserCancelled, false, false},        {R::PaymentDeclined, false, false},
      {R::DuplicateTransaction, true, true},   {R::Unknown, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StoreService::ReasonName(c.reason));
    WindowUI::ResetForTest();
    const size_t failed = Failures().size();
    const int64_t gems = Save()->GetDiamond();
    StoreService::QueueOutcome({Kind::Fail, c.reason});
    Buy(Id("gempack1"));
    EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne), c.popup);
    EXPECT_EQ(Save()->GetDiamond(), gems);
    Restart(true);
    ASSERT_EQ(Failures().size(), failed + (c.line ? 1 : 0));
    if (c.line) {
      EXPECT_EQ(Failures().back().rfind(Id("gempack1") + ";CLIENT_FAIL;" + StoreService::ReasonName(c.reason) + ";", 0), 0u);
    }
  }
}

TEST_F(PurchaseTest, AServerFailureKeepsThePurchaseWhichTheNextStartValidatesOnce) {
  struct Case {
    const char* name;
    ReceiptCheck::Answer answer;
    std::string error;
  } cases[] = {
      {"rejected", {ReceiptCheck::Answer::Kind::Reject, "ReceiptRejected", 0}, "ReceiptRejected"},
      {"network lost", {ReceiptCheck::Answer::Kind::NetworkLoss, "", 0}, ReceiptCheck::NetworkError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t gems = Save()->GetDiamond();
    const size_t lines = Successes().size();
    ReceiptCheck::QueueAnswer(c.answer);
    Buy(Id("gempack2"));
    EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
    EXPECT_EQ(StoreService::UnconfirmedCount(), 1);
    Restart(true);
    // Validated again at the start, granted and confirmed.
    EXPECT_EQ(Save()->GetDiamond(), gems + 550);
    EXPECT_EQ(Successes().size(), lines + 1);
    EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
    ASSERT_FALSE(Failures().empty());
    const std::string& failed = Failures().back();
    EXPECT_EQ(failed.rfind(Id("gempack2") + ";SERVER_FAIL;" + c.error + ";", 0), 0u) << failed;
    // The failed list travels in the cloud save: it keeps the order id and a digest, never the receipt.
    EXPECT_EQ(failed.find("signature"), std::string::npos);
    EXPECT_NE(failed.find(";GPA."), std::string::npos);
    Restart();
    EXPECT_EQ(Save()->GetDiamond(), gems + 550);
  }
}

// The backend knows this account's transaction already (granted before the app ended ahead of the
// confirmation, the log lost with a restored save): the store is told it is done, nothing is granted
// again and the wait ends without a failure.
TEST_F(PurchaseTest, ATransactionTheBackendAcceptedBeforeIsConfirmedWithoutASecondGrant) {
  const int64_t gems = Save()->GetDiamond();
  const size_t lines = Successes().size(), failed = Failures().size();
  ReceiptCheck::QueueAnswer({ReceiptCheck::Answer::Kind::Reject, ReceiptCheck::Duplicate, 0});
  Buy(Id("gempack2"));
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Successes().size(), lines);
  EXPECT_EQ(Failures().size(), failed);
}

TEST_F(PurchaseTest, BrokenDeliveriesEndTheWaitWithoutAGrant) {
  struct Case {
    const char* name;
    StoreService::Outcome outcome;
    int32_t held;        // purchases the store keeps afterwards
    bool serverFailure;  // the failed list gets a SERVER_FAIL line
  } cases[] = {
      {"no receipt", {Kind::NoReceipt}, 0, false},
      {"empty receipt", {Kind::EmptyReceipt}, 0, false},
      {"wrong signature", {Kind::WrongSignature}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), StoreService::PurchasesFile));
    Restart();
    const int64_t gems = Save()->GetDiamond();
    const size_t failed = Failures().size();
    StoreService::QueueOutcome(c.outcome);
    Buy(Id("gempack1"));
    EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
    EXPECT_EQ(StoreService::UnconfirmedCount(), c.held);
    EXPECT_EQ(Save()->GetDiamond(), gems);
    EXPECT_EQ(Failures().size(), failed + (c.serverFailure ? 1 : 0));
  }
}

TEST_F(PurchaseTest, DeferredAndLatePaymentsAreGrantedWhenTheStoreHandsThemOver) {
  const int64_t gems = Save()->GetDiamond();
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs());
  StoreService::QueueOutcome({Kind::Defer, {}, 30});
  Buy(Id("gempack1"));
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress) << "a deferred payment does not hold the Loading window";
  EXPECT_EQ(Save()->GetDiamond(), gems);
  engine::WallClock::AdvanceMs(31'000);
  UiTestDriver::Frames(1);
  EXPECT_EQ(Save()->GetDiamond(), gems + 100);

  // Late: the wait lasts until the store answers; a second tap meanwhile does not reach the store.
  StoreService::QueueOutcome({Kind::Late, {}, 5});
  Buy(Id("gempack1"));
  TipsUIManager::Instance().ResetForTest();
  EXPECT_TRUE(Coordinator().m_PurchaseInProgress);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  Buy(Id("gempack2"));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u) << "the payment-running tip";
  EXPECT_EQ(StoreService::UnconfirmedCount(), 1);
  engine::WallClock::AdvanceMs(6'000);
  UiTestDriver::Frames(1);
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
  EXPECT_EQ(Save()->GetDiamond(), gems + 200);

  // Deferred to the next start: granted then.
  StoreService::QueueOutcome({Kind::Defer, {}, 0, true});
  Buy(Id("gempack1"));
  EXPECT_EQ(Save()->GetDiamond(), gems + 200);
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems + 300);
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
}

TEST_F(PurchaseTest, ARepeatedDeliveryOfAGrantedTransactionIsConfirmedWithoutAGrant) {
  Buy(Id("gempack1"));
  const int64_t gems = Save()->GetDiamond();
  const std::string line = Successes().back();
  const std::string transaction = line.substr(line.find(';') + 1, line.rfind(';') - line.find(';') - 1);
  // The store lost the confirmation (the app ended between the grant and it): it holds the purchase again.
  const std::string receipt = StoreService::MakeReceipt(Id("gempack1"), transaction, "com.dorvelin",
                                                        "dorvelin-store-standin-7f3a91c2", 1);
  engine::Json doc = {{"nextTransaction", 100},
                      {"purchases", engine::Json::array({{{"productId", Id("gempack1")}, {"transactionId", transaction},
                                                          {"receipt", receipt}}})}};
  ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(engine::Paths::DataDir(), StoreService::PurchasesFile), doc.dump()));
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Successes().back(), line);
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
}

TEST_F(PurchaseTest, AProductInNoListIsNotGrantedAndStaysWithTheStore) {
  // A purchase of a product the catalogue no longer classifies, left from an earlier build.
  const std::string id = Id("eventdeal");
  const std::string receipt = StoreService::MakeReceipt(id, "GPA.old-1", "com.dorvelin", "dorvelin-store-standin-7f3a91c2", 1);
  engine::Json doc = {{"purchases", engine::Json::array({{{"productId", id}, {"transactionId", "GPA.old-1"}, {"receipt", receipt}}})}};
  ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(engine::Paths::DataDir(), StoreService::PurchasesFile), doc.dump()));
  const size_t lines = Successes().size();
  Restart();
  EXPECT_EQ(Successes().size(), lines);
  ASSERT_FALSE(Failures().empty());
  EXPECT_EQ(Failures().back().rfind(id + ";GRANT_FAIL;GPA.old-1;", 0), 0u) << Failures().back();
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  EXPECT_EQ(StoreService::UnconfirmedCount(), 1);
}

TEST_F(PurchaseTest, AccountAndNetworkChecksComeFirst) {
  const int64_t gems = Save()->GetDiamond();
  online = false;
  Buy(Id("gempack1"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  online = true;
  // No backend account: the player is told, and the purchase still goes through.
  SaveLinks::Get().GetPlayFabId = [] { return std::string(); };
  Buy(Id("gempack1"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  EXPECT_EQ(Save()->GetDiamond(), gems + 100);
}

TEST_F(PurchaseTest, GemsArriveAtOnceWhateverCallbackIsHeld) {
  const int64_t gems = Save()->GetDiamond();
  std::vector<std::string> seen;
  int64_t gemsInCallback = 0;
  Buy(Id("gempack1"), [&](bool ok, const CRespInAppPurchase& reply) {
    EXPECT_TRUE(ok);
    seen.push_back(reply.product_id);
    gemsInCallback = Save()->GetDiamond();
  });
  EXPECT_EQ(seen, std::vector<std::string>{Id("gempack1")});
  EXPECT_EQ(gemsInCallback, gems + 100);
  // A deal card's empty callback is held when a deferred gem pack is paid: the gems are still added.
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs());
  StoreService::QueueOutcome({Kind::Defer, {}, 5});
  Buy(Id("gempack2"), [&](bool, const CRespInAppPurchase& reply) { seen.push_back(reply.product_id); });
  Buy(Id("dailygrowthpack"), [](bool, const CRespInAppPurchase&) {});
  engine::WallClock::AdvanceMs(6'000);
  UiTestDriver::Frames(1);
  EXPECT_EQ(seen.size(), 1u);
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems + 100 + 550 + 100);
}

TEST_F(PurchaseTest, APersonalOfferPaysTheBasketOfTheClickAfterItExpired) {
  const PersonalOffer* row = LocalModelManager::Instance().PersonalOfferModel().GetBeanById(1);
  ASSERT_NE(row, nullptr);
  Save()->mPersonalOffer()->CreatePersonalOffer(*row);
  const auto basket = Save()->mPersonalOffer()->GetPropertyByOfferID(1).finalReward();
  ASSERT_FALSE(basket.empty());
  StoreService::QueueOutcome({Kind::Late, {}, 0, true});
  Buy(Id("welcomeoffer"));
  Save()->mPersonalOffer()->RemoveOffer(1);  // ended before the store answered
  const int64_t gems = Save()->GetDiamond();
  Restart();
  int64_t expected = gems;
  for (const auto& d : basket)
    if (d.type == static_cast<PropType>(1) && d.id == 2) expected += d.count;
  EXPECT_EQ(Save()->GetDiamond(), expected);
  EXPECT_TRUE(Save()->mShopOffer()->isPackPurchased(1));
}

TEST_F(PurchaseTest, PriceTexts) {
  IAPManager& iap = *IAPManager::Instance();
  EXPECT_EQ(iap.GetProductPriceString(Id("gempack1")), "$0.99");
  EXPECT_EQ(iap.GetNonPromotionPrice(Id("gempack1"), 3), "$ 2.97");
  // Not in the catalogue: the design table's price, "$" first.
  EXPECT_EQ(iap.GetProductPriceString("event_free"), "$0");
  WuxMobileUtils::SetInternetAvailable(false);
  EXPECT_EQ(iap.GetProductPriceString(Id("gempack1")), "0.99$");
  EXPECT_EQ(iap.GetNonPromotionPrice(Id("gempack2"), 2), "9.98$");
  EXPECT_EQ(IAPManager::GetCurrencySymbol("eur"), "€");
  EXPECT_EQ(IAPManager::ConvertReceipt(R"("{\"a\":1}")"), R"({"a":1})");
}

}  // namespace
