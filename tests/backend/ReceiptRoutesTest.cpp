// Store receipts on an in-process server: a record the store signed for a product the title sells is
// accepted once across all accounts; the same account's repeat hears the duplicate answer, another
// account's copy and every forged, altered or unsold record are refused.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "backend/ReceiptRoutes.h"
#include "tests/backend/BackendRoutesTestEnv.h"

namespace {

using nlohmann::json;

constexpr const char* kKey = "receipt-test-key";
constexpr const char* kGems = "com.dorvelin.gempack1";

// The store's signature, computed here apart from the server's check.
std::string Sign(const std::string& data, const std::string& key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &size);
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  out.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, static_cast<int>(size))));
  return out;
}

std::string Record(const std::string& order, const std::string& product, int state = 0) {
  return json{{"orderId", order}, {"packageName", "com.dorvelin"}, {"productId", product}, {"purchaseState", state}}.dump();
}

class ReceiptRoutesTest : public BackendRoutesTest {
 protected:
  void Configure(backend::BackendConfig& config) override {
    config.storeSigningKey = kKey;
    config.storeProducts = {kGems, "com.dorvelin.starterpack"};
  }
  void SetUp() override {
    BackendRoutesTest::SetUp();
    if (HasFatalFailure()) return;
    const Account mine = LogIn("i1"), other = LogIn("i2");
    mine_ = mine.ticket;
    other_ = other.ticket;
    players_ = {mine.player, other.player};
  }
  json Validate(const std::string& receipt, const std::string& signature, const std::string& product,
                const std::string& ticket, bool logEvent = false) {
    const json parameter = {{"receipt", receipt}, {"signature", signature}, {"productId", product}};
    return client_->Post("/function", json{{"functionName", "ValidateReceipt"}, {"functionParameter", parameter}, {"logEvent", logEvent}}, ticket)
        .body["functionResult"];
  }

  std::string mine_, other_;
  std::vector<std::string> players_;  // in log-in order
};

TEST_F(ReceiptRoutesTest, ATransactionIsAcceptedOnceAndItsRepeatIsTheDuplicateOnlyForItsAccount) {
  const std::string receipt = Record("GPA.1", kGems);
  const json first = Validate(receipt, Sign(receipt, kKey), kGems, mine_, true);
  EXPECT_EQ(first, (json{{"valid", true}, {"transactionId", "GPA.1"}}));
  EXPECT_EQ(Validate(receipt, Sign(receipt, kKey), kGems, mine_)["error"], backend::ReceiptRoutes::kDuplicate);
  EXPECT_EQ(Validate(receipt, Sign(receipt, kKey), kGems, other_)["error"], backend::ReceiptRoutes::kInvalid);
  // The other account's refusal took nothing: a new transaction of its own is accepted.
  const std::string own = Record("GPA.2", kGems);
  EXPECT_EQ(Validate(own, Sign(own, kKey), kGems, other_)["valid"], true);
  // The receipt is not kept among the player's events, even when the call asks for it.
  ASSERT_EQ(players_.size(), 2u);
  EXPECT_EQ(store_.EventCount(players_[0], "ValidateReceipt"), 0);
}

TEST_F(ReceiptRoutesTest, ForgedAlteredUnsoldOrUnpaidRecordsAreRefused) {
  const std::string good = Record("GPA.9", kGems);
  struct Case {
    const char* name;
    std::string receipt, signature, product;
  };
  const Case cases[] = {
      {"signed with another key", good, Sign(good, "not-the-key"), kGems},
      {"no signature", good, "", kGems},
      {"altered after signing", Record("GPA.9", "com.dorvelin.starterpack"), Sign(good, kKey), "com.dorvelin.starterpack"},
      {"a record of another product", good, Sign(good, kKey), "com.dorvelin.starterpack"},
      {"a product the title does not sell", Record("GPA.10", "com.dorvelin.free"), Sign(Record("GPA.10", "com.dorvelin.free"), kKey), "com.dorvelin.free"},
      {"a pending payment", Record("GPA.11", kGems, 4), Sign(Record("GPA.11", kGems, 4), kKey), kGems},
      {"no transaction id", Record("", kGems), Sign(Record("", kGems), kKey), kGems},
      {"a record that is no JSON", "{orderId", Sign("{orderId", kKey), kGems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Validate(c.receipt, c.signature, c.product, mine_)["error"], backend::ReceiptRoutes::kInvalid);
  }
  // None of them recorded the transaction: the genuine record is still accepted.
  EXPECT_EQ(Validate(good, Sign(good, kKey), kGems, mine_)["valid"], true);
}

}  // namespace
