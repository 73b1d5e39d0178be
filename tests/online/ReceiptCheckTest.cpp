// The store wrapper's receipt check against the real backend in the test process: a receipt the store
// signed is accepted once, its repeat by the same account is the duplicate, a forged one is refused, and
// a backend that does not answer is a network error (the purchase stays with the store for the next start).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/StoreService.h"
#include "src/online/IAPManager.h"
#include "src/online/ReceiptCheck.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

constexpr const char* kKey = "receipt-check-test-key";
constexpr const char* kGems = "com.dorvelin.gempack1";

class ReceiptCheckTest : public OnlineTest {
 protected:
  backend::BackendConfig ServerConfig() const override {
    backend::BackendConfig config;
    config.storeSigningKey = kKey;
    config.storeProducts = {kGems};
    return config;
  }
  void SetUp() override {
    OnlineTest::SetUp();
    ReceiptCheck::ResetForTest();
    PlayFabManager::Instance().LoginWithAndroid(true);
    Settle();
    ASSERT_FALSE(PlayFabManager::Instance().PlayfabId().empty());
  }
  void TearDown() override {
    ReceiptCheck::ResetForTest();
    OnlineTest::TearDown();
  }
  // The request the wrapper sends for a purchase of the product, signed with key.
  static ReceiptCheck::Request Purchase(const std::string& transaction, const std::string& key) {
    const std::string receipt = engine::StoreService::MakeReceipt(kGems, transaction, "com.dorvelin", key, kServerMs);
    const auto parsed = IAPManager::GooglePurchase::FromJson(receipt);
    ReceiptCheck::Request request;
    if (!parsed) return request;
    request.currencyCode = "USD";
    request.priceCents = 99;
    request.receiptJson = parsed->payloadData.json;
    request.signature = parsed->payloadData.signature;
    request.productId = kGems;
    return request;
  }
  // The check's answer: "" when accepted, else the error; "(none)" when no answer came.
  static std::string Check(const ReceiptCheck::Request& request) {
    std::optional<std::string> got;
    ReceiptCheck::ValidateGooglePlayPurchase(request, [&](const std::optional<std::string>& error) { got = error.value_or(""); });
    Settle();
    return got.value_or("(none)");
  }
};

TEST_F(ReceiptCheckTest, TheBackendAcceptsATransactionOnceAndAnswersItsRepeatAsTheDuplicate) {
  const ReceiptCheck::Request request = Purchase("GPA.100", kKey);
  ASSERT_FALSE(request.receiptJson.empty());
  EXPECT_EQ(Check(request), "");
  EXPECT_EQ(Check(request), ReceiptCheck::Duplicate);
  EXPECT_EQ(Check(Purchase("GPA.101", "a-forger's-key")), ReceiptCheck::InvalidReceipt);
  EXPECT_EQ(Check(Purchase("GPA.102", kKey)), "");
}

TEST_F(ReceiptCheckTest, NoBackendIsANetworkErrorAndRecordsNothing) {
  const std::string url = BackendClient::BaseUrl();
  BackendClient::SetEndpoint("", "dorvelin");
  EXPECT_EQ(Check(Purchase("GPA.200", kKey)), ReceiptCheck::NetworkError);
  // The next start reaches the backend: the transaction was never recorded, so it is accepted.
  BackendClient::SetEndpoint(url, "dorvelin");
  EXPECT_EQ(Check(Purchase("GPA.200", kKey)), "");
}

}  // namespace
