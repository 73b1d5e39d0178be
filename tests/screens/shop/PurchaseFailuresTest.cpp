// Real-money purchases that end without a grant: each store failure reason, a server failure validated at
// the next start, a transaction the backend accepted before, broken deliveries and a repeated one; each
// outcome read back after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "src/online/ReceiptCheck.h"
#include "src/save/LocalSave.h"
#include "src/ui/WindowUI.h"
#include "tests/JsonForTest.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::StoreService;
using engine::UiTestDriver;
using Kind = StoreService::Outcome::Kind;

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

TEST_F(PurchaseTest, ARepeatedDeliveryOfAGrantedTransactionIsConfirmedWithoutAGrant) {
  Buy(Id("gempack1"));
  const int64_t gems = Save()->GetDiamond();
  const std::string line = Successes().back();
  const std::string transaction = line.substr(line.find(';') + 1, line.rfind(';') - line.find(';') - 1);
  // The store lost the confirmation (the app ended between the grant and it): it holds the purchase again.
  const std::string receipt = StoreService::MakeReceipt(Id("gempack1"), transaction, "com.dorvelin",
                                                        "dorvelin-store-standin-7f3a91c2", 1);
  using test_json::Build;
  const Build doc = Build::Object(
      {{"nextTransaction", 100},
       {"purchases", Build::Array({Build::Object({{"productId", Id("gempack1")}, {"transactionId", transaction},
                                                  {"receipt", receipt}})})}});
  ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(engine::Paths::DataDir(), StoreService::PurchasesFile), doc.dump()));
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Successes().back(), line);
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
}

}  // namespace
