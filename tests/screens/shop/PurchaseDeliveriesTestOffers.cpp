// Real-money purchases of offers and unlisted products: an expired personal offer, the price texts, and a
// product in no list that stays with the store.
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/IAPManager.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"
#include "tests/JsonForTest.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::StoreService;
using engine::UiTestDriver;
using Kind = StoreService::Outcome::Kind;

// The offer is removed between the click and the payment, so the reward cannot come from the live
// offer and has to rest on what was kept at the click. The last field of the queued outcome puts
// the store's answer off to the next start, hence the check after Restart().
TEST_F(PurchaseTest, APersonalOfferPaysTheBasketOfTheClickAfterItExpired) {
  const PersonalOffer* row = LocalModelManager::Instance().PersonalOfferModel().GetBeanById(1);
  ASSERT_NE(row, nullptr);
  Save()->mPersonalOffer()->CreatePersonalOffer(*row);
  const auto basket = Save()->mPersonalOffer()->GetPropertyByOfferID(1).finalReward();
  ASSERT_FALSE(basket.empty());
  StoreService::QueueOutcome({Kind::Late, {}, 0, true});
  Buy(Id("welcomeoffer"));
  Save()->mPersonalOffer()->RemoveOffer(1);  // ended before the store answered
  // Read after the click and the removal, so the comparison below covers just what the restart
  // pays.
  const int64_t gems = Save()->GetDiamond();
  Restart();
  int64_t expected = gems;
  // Entries of type 1 with id 2 make up the expected gems; the rest of the basket is not compared
  // here.
  for (const auto& d : basket)
    if (d.type == static_cast<PropType>(1) && d.id == 2) expected += d.count;
  EXPECT_EQ(Save()->GetDiamond(), expected);
  EXPECT_TRUE(Save()->mShopOffer()->isPackPurchased(1));
}

TEST_F(PurchaseTest, PriceTexts) {
  IAPManager& iap = *IAPManager::Instance();
  EXPECT_EQ(iap.GetProductPriceString(Id("gempack1")), "$0.99");
  // Three times 0.99 gives 2.97, written with a space after the sign, unlike the single price
  // above.
  EXPECT_EQ(iap.GetNonPromotionPrice(Id("gempack1"), 3), "$ 2.97");
  // Not in the catalogue: the design table's price, "$" first.
  EXPECT_EQ(iap.GetProductPriceString("event_free"), "$0");
  WuxMobileUtils::SetInternetAvailable(false);
  EXPECT_EQ(iap.GetProductPriceString(Id("gempack1")), "0.99$");
  EXPECT_EQ(iap.GetNonPromotionPrice(Id("gempack2"), 2), "9.98$");
  EXPECT_EQ(IAPManager::GetCurrencySymbol("eur"), "€");
  // The outer quotes go and each escaped quote becomes a plain one, which leaves a JSON object.
  EXPECT_EQ(IAPManager::ConvertReceipt(R"("{\"a\":1}")"), R"({"a":1})");
}

TEST_F(PurchaseTest, AProductInNoListIsNotGrantedAndStaysWithTheStore) {
  // A purchase of a product the catalogue no longer classifies, left from an earlier build.
  const std::string id = Id("eventdeal");
  const std::string receipt = StoreService::MakeReceipt(id, "GPA.old-1", "com.dorvelin", "dorvelin-store-standin-7f3a91c2", 1);
  using test_json::Build;
  const Build doc = Build::Object(
      {{"purchases", Build::Array({Build::Object({{"productId", id}, {"transactionId", "GPA.old-1"}, {"receipt", receipt}})})}});
  // The file has to be in place before Restart(), because the store started there hands over what
  // it holds.
  ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(engine::Paths::DataDir(), StoreService::PurchasesFile), doc.dump()));
  const size_t lines = Successes().size();
  Restart();
  EXPECT_EQ(Successes().size(), lines);
  ASSERT_FALSE(Failures().empty());
  // rfind with position 0 is a prefix test: product, GRANT_FAIL and order id are fixed, the rest
  // of the line is free.
  EXPECT_EQ(Failures().back().rfind(id + ";GRANT_FAIL;GPA.old-1;", 0), 0u) << Failures().back();
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  EXPECT_EQ(StoreService::UnconfirmedCount(), 1);
}

}  // namespace
