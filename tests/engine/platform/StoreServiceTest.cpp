/*
 * Drives StoreService through whole purchases and checks which callbacks arrive, and in what
 * order. Start plays an app launch: it resets the service and initializes it with listeners that
 * record into events and delivered. A test then queues an outcome if it wants an unusual one,
 * initiates a purchase and, where delivery is delayed, advances the fixed clock and calls Update.
 * Unconfirmed purchases outlive the reset, so a second Start in the same test shows what a
 * relaunch brings back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "engine/platform/StoreService.h"
#include "tests/engine/platform/JsonProbe.h"

namespace {

using platform_test::JsonString;
using engine::StoreService;
using Kind = StoreService::Outcome::Kind;

class StoreServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Paths::SetDataDir(dir_.string());
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Time moves only through AdvanceMs, which makes the due times of delayed purchases exact.
    engine::WallClock::SetFixedUtcMs(1'800'000'000'000);
    StoreService::ResetForTest();
  }
  void TearDown() override {
    StoreService::ResetForTest();
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    std::filesystem::remove_all(dir_);
  }
  // A new run of the app: the store forgets its memory and starts from the data folder.
  void Start(StoreService::ProcessResult answer = StoreService::ProcessResult::Pending) {
    StoreService::ResetForTest();
    StoreService::Listener l;
    l.onInitialized = [this] { events.push_back("init"); };
    l.onInitializeFailed = [this](StoreService::InitializationFailureReason) { events.push_back("init failed"); };
    // The answer is copied into the listener and given to every purchase of this run, redelivered
    // ones included. Pending leaves a purchase open until ConfirmPendingPurchase.
    l.processPurchase = [this, answer](const StoreService::Product& p) {
      delivered.push_back(p);
      // The deferred state is asked for during the callback, so one purchase can be logged first
      // with the suffix and later, when it is due, without it.
      events.push_back(std::string("process ") + p.id + (StoreService::IsPurchasedProductDeferred(p) ? " deferred" : ""));
      return answer;
    };
    l.onPurchaseFailed = [this](const StoreService::Product& p, StoreService::FailureReason r) {
      events.push_back("failed " + p.id + " " + StoreService::ReasonName(r));
    };
    l.onPurchaseDeferred = [this](const StoreService::Product& p) { events.push_back("deferred " + p.id); };
    StoreService::Initialize(StoreService::Settings::FromJson(kSettings),
                             {{"com.game.gems", StoreService::ProductType::Consumable},
                              {"com.game.unlisted", StoreService::ProductType::Consumable}},
                             l);
  }
  // Only one of the two products passed to Initialize is listed here. The signing key is the one
  // the tests use to recompute signatures.
  static constexpr const char* kSettings =
      R"({"signing_key": "k3y", "package_name": "com.game",
          "products": [{"id": "com.game.gems", "price": 0.99, "currency": "USD", "price_text": "$0.99"}]})";
  std::filesystem::path dir_;
  // Start does not empty this list or the next one; a test clears them itself when it wants to see
  // a single phase.
  std::vector<std::string> events;
  std::vector<StoreService::Product> delivered;
};

TEST_F(StoreServiceTest, OnlyListedProductsAreSoldAndReceiptsAreSigned) {
  Start();
  EXPECT_EQ(events, (std::vector<std::string>{"init"}));
  EXPECT_EQ(StoreService::WithID("com.game.unlisted"), nullptr);
  ASSERT_NE(StoreService::WithID("com.game.gems"), nullptr);
  EXPECT_EQ(StoreService::WithID("com.game.gems")->localizedPriceString, "$0.99");
  StoreService::InitiatePurchase("com.game.unlisted");
  EXPECT_EQ(events.back(), "failed com.game.unlisted ProductUnavailable");

  StoreService::InitiatePurchase("com.game.gems");
  // The refused product never reached processPurchase, and the listed one did so inside
  // InitiatePurchase, without an Update.
  ASSERT_EQ(delivered.size(), 1u);
  const std::string& receipt = delivered[0].receipt;
  // An empty optional is unequal to any string, so a missing field fails these comparisons too.
  EXPECT_EQ(JsonString(receipt, "/Store"), "GooglePlay");
  EXPECT_EQ(JsonString(receipt, "/TransactionID"), delivered[0].transactionID);
  // The receipt is nested: Payload is a string holding JSON, and its json member is again a string
  // holding JSON. The signature covers that inner string exactly as written, so it must be hashed
  // as read and not parsed and written back.
  const std::string payload = JsonString(receipt, "/Payload").value_or("");
  const std::optional<std::string> json = JsonString(payload, "/json");
  ASSERT_TRUE(json.has_value()) << payload;
  EXPECT_EQ(JsonString(payload, "/signature"), engine::Crypto::Base64Encode(engine::Crypto::HmacSha256("k3y", *json)));
  EXPECT_EQ(JsonString(*json, "/productId"), "com.game.gems");
}

TEST_F(StoreServiceTest, AnUnconfirmedPurchaseComesBackAtEveryStartUntilConfirmed) {
  Start();
  StoreService::InitiatePurchase("com.game.gems");
  ASSERT_EQ(delivered.size(), 1u);
  const std::string transaction = delivered[0].transactionID;
  EXPECT_EQ(StoreService::UnconfirmedCount(), 1);

  delivered.clear();
  Start();
  ASSERT_EQ(delivered.size(), 1u);
  // The redelivery keeps its transaction id, which is how a game can tell it from a second
  // purchase.
  EXPECT_EQ(delivered[0].transactionID, transaction);
  StoreService::ConfirmPendingPurchase(delivered[0]);
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);

  delivered.clear();
  Start();
  EXPECT_TRUE(delivered.empty());
}

TEST_F(StoreServiceTest, CompleteClosesThePurchaseAtOnce) {
  Start(StoreService::ProcessResult::Complete);
  StoreService::InitiatePurchase("com.game.gems");
  // No ConfirmPendingPurchase is needed: returning Complete from processPurchase already closed
  // it.
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
}

TEST_F(StoreServiceTest, DeferredAndLatePurchasesArriveWhenDue) {
  struct Case {
    const char* name;
    // In the rows below: the kind, an unused failure reason, the delay in seconds, and whether to
    // wait for the next start.
    StoreService::Outcome outcome;
    bool restart;  // due only at the next start
    std::vector<std::string> atOnce;
    std::vector<std::string> whenDue;
  } cases[] = {
      {"deferred 5 s", {Kind::Defer, {}, 5, false}, false,
       {"deferred com.game.gems", "process com.game.gems deferred"}, {"process com.game.gems"}},
      {"deferred to the next start", {Kind::Defer, {}, 0, true}, true,
       {"deferred com.game.gems", "process com.game.gems deferred"}, {"init", "process com.game.gems"}},
      {"late 3 s", {Kind::Late, {}, 3, false}, false, {}, {"process com.game.gems"}},
      {"late to the next start", {Kind::Late, {}, 0, true}, true, {}, {"init", "process com.game.gems"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls this once per test, but each case needs an empty folder and the clock
    // back at its start. The listener answers Pending, so without it the previous case's purchase
    // would come back in this Start.
    SetUp();
    Start();
    events.clear();
    StoreService::QueueOutcome(c.outcome);
    StoreService::InitiatePurchase("com.game.gems");
    EXPECT_EQ(events, c.atOnce);
    events.clear();
    // Two seconds are short of both delays, 3 s and 5 s, so Update must stay silent.
    engine::WallClock::AdvanceMs(2000);
    StoreService::Update();
    EXPECT_TRUE(events.empty());
    if (c.restart) {
      // A purchase waiting for the next start ignores the clock: even a further minute does not
      // release it.
      engine::WallClock::AdvanceMs(60'000);
      StoreService::Update();
      EXPECT_TRUE(events.empty());
      Start();
    } else {
      // Now 5000 ms have passed in total, so the 5 s case falls due exactly on its limit, which
      // counts as due.
      engine::WallClock::AdvanceMs(3000);
      StoreService::Update();
    }
    EXPECT_EQ(events, c.whenDue);
  }
}

TEST_F(StoreServiceTest, BrokenReceiptsAndFailures) {
  Start();
  // Queued outcomes are used up in order, one for each purchase of the loop below.
  StoreService::QueueOutcome({Kind::NoReceipt});
  StoreService::QueueOutcome({Kind::WrongSignature});
  StoreService::QueueOutcome({Kind::Fail, StoreService::FailureReason::PaymentDeclined});
  StoreService::QueueOutcome({Kind::Drop});
  for (int i = 0; i < 4; ++i) StoreService::InitiatePurchase("com.game.gems");
  // Only the first two outcomes deliver a product. Fail goes to onPurchaseFailed and Drop calls no
  // listener, so the last event is still the declined payment.
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_FALSE(delivered[0].hasReceipt);
  const std::string payload = JsonString(delivered[1].receipt, "/Payload").value_or("");
  const std::optional<std::string> json = JsonString(payload, "/json");
  ASSERT_TRUE(json.has_value()) << payload;
  // This receipt is well formed and readable; only its signature does not match the key.
  EXPECT_NE(JsonString(payload, "/signature"), engine::Crypto::Base64Encode(engine::Crypto::HmacSha256("k3y", *json)));
  EXPECT_EQ(events.back(), "failed com.game.gems PaymentDeclined");
  EXPECT_EQ(StoreService::OutcomeFromName("DuplicateTransaction")->reason, StoreService::FailureReason::DuplicateTransaction);
  EXPECT_FALSE(StoreService::OutcomeFromName("maybe").has_value());
}

TEST_F(StoreServiceTest, TheSwitchFileFailsTheStartOrPicksTheOutcome) {
  // The file has to be in place before Start, since it decides whether initialization succeeds.
  ASSERT_TRUE(engine::Files::WriteAtomic((dir_ / StoreService::SwitchFile).string(), R"({"initialize": "fail"})"));
  Start();
  EXPECT_EQ(events, (std::vector<std::string>{"init failed"}));
  EXPECT_FALSE(StoreService::IsInitialized());
  // Writing replaces the whole text, so the initialize switch is gone and the next Start goes
  // through; the purchase then fails without any QueueOutcome.
  ASSERT_TRUE(engine::Files::WriteAtomic((dir_ / StoreService::SwitchFile).string(), R"({"outcome": "UserCancelled"})"));
  events.clear();
  Start();
  StoreService::InitiatePurchase("com.game.gems");
  EXPECT_EQ(events.back(), "failed com.game.gems UserCancelled");
}

}  // namespace
