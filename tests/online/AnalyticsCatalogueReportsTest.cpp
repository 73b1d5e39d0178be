// The analytics events that report elsewhere too, the shop's hours, and the sink before the service is
// ready; the conversions' reports to attribution.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/InstallIdentity.h"
#include "engine/scene/GameObject.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/BackendClient.h"
#include "src/online/FirebaseManager.h"
#include "src/online/IAPManager.h"
#include "src/online/PlayFabManager.h"
#include "tests/online/AnalyticsCatalogueTest.h"

namespace {

using json = test_json::Json;
using namespace analytics_sink;

// The events that also report elsewhere (attribution, here without the social client), "app_end", and the
// store toolkit's own event, which names the signed-in player and never the device.
TEST_F(AnalyticsCatalogueTest, ImpressionsTheTutorialAppEndAndTheStoresOwnEvent) {
  // The log-in has to be finished before the table is built, because the player's id is copied
  // into the expected strings there.
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  const std::string me = PlayFabManager::Instance().PlayfabId();
  ASSERT_FALSE(me.empty());
  engine::GameObject* services = engine::GameObject::Create("Services");
  IAPManager* iap = services->AddComponent<IAPManager>();
  using A = AnalyticsManager;
  struct Sent {
    const char* what;
    bool ready;
    // The store's rows capture the component pointer, so the services object must live until the
    // last case has run.
    std::function<void()> call;
    std::vector<std::string> expected;  // "name" and its parameters of each event the sink got, in order
  };
  // The parameters are compared as dumped JSON, whose keys stand in alphabetical order and not in
  // the order of sending. The advert's revenue goes out in two kinds: as the string "0.25" in the
  // analytics event and as the number 0.25 to attribution. A row that isn't ready loses the
  // analytics event but keeps the attribution one; the store's own event has no attribution and
  // vanishes altogether.
  const Sent cases[] = {
      {"ad_impression", true, [] { A::LogEventAdImpression({"netA", "unit-1", "Rewarded_Video", true, 0.25}); },
       {R"(ad_impression {"ad_format":"Rewarded_Video","ad_platform":"dorvelin_ads","ad_source":"netA","ad_unit_name":"unit-1","currency":"USD","value":"0.25"})",
        R"(attribution:ad_revenue {"currency":"USD","mediation":"dorvelin_ads","network":"netA","revenue":0.25})"}},
      {"ad_impression without revenue, not ready: only the attribution", false,
       [] { A::LogEventAdImpression({"netB", "unit-2", "Banner", false, 0}); },
       {R"(attribution:ad_revenue {"currency":"USD","mediation":"dorvelin_ads","network":"netB","revenue":0.0})"}},
      {"tutorial_complete", true, [] { A::LogConversionTutorialComplete(); },
       {"tutorial_complete {}", R"(attribution:af_tutorial_completion {"af_customer_user_id":")" + me + "\"}"}},
      {"the store's own event", true, [iap] { iap->BuyProductByID("com.dorvelin.gempack1"); },
       {R"(kiv_iap_manager {"NameEvent":"BuyProductByID","country":"","id":"com.dorvelin.gempack1","playfabid":")" + me +
        "\"}"}},
      {"the store's own event, not ready: nothing", false, [iap] { iap->BuyProductByID("com.dorvelin.gempack1"); }, {}},
  };
  // Gathers the text of all the cases' events for the search at the end.
  std::string everything;
  for (const Sent& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the sink of what the log-in or the case before left in it.
    TakeSink();
    FirebaseManager::IsAvalable = c.ready;
    c.call();
    std::vector<std::string> got;
    for (const json& e : TakeSink()) {
      // The social events come only when that client is up, so they are left out of the
      // comparison.
      if (e.value("event", std::string()).rfind("social:", 0) == 0) continue;
      got.push_back(e.value("event", std::string()) + " " + (e.contains("params") ? e["params"].dump() : "{}"));
      everything += got.back() + "\n";
    }
    EXPECT_EQ(got, c.expected);
  }
  // The last case switched the service off, and "app_end" is expected to be sent.
  FirebaseManager::IsAvalable = true;
  A::LogAppEnd();
  const std::vector<json> end = TakeSink();
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["event"], "app_end");
  // The duration must be a JSON integer, not a string or a fraction; get below relies on that.
  ASSERT_TRUE(end[0]["params"]["duration"].is_number_integer());
  EXPECT_GE(end[0]["params"]["duration"].get<int64_t>(), 0);
  // Nothing that opens the account or names the device reaches the sink.
  for (const std::string& secret : {engine::InstallIdentity::Get().installId(), engine::InstallIdentity::Get().installSecret(),
                                    BackendClient::Ticket()}) {
    // An empty string is found at position 0 of any text, so the search needs a value that isn't
    // empty.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(everything.find(secret), std::string::npos);
  }
  IAPManager::ResetForTest();
  engine::Object::Destroy(services);
}

TEST_F(AnalyticsCatalogueTest, ShopEventsCountTheHoursSinceThePreviousOne) {
  // This first event only gives the second one something to measure from; its own output is thrown
  // away.
  AnalyticsManager::LogEventShop("normalpurchasegems", 0, 30, 10101, 1);
  TakeSink();
  AnalyticsManager::LogEventShop("Gold1", 1000, 20, 0, 0);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  // The names come from the last log line, since both calls wrote one. No time passes between the
  // two events, so the hours are 0.
  EXPECT_EQ(Marked(sent[0], Names(lines.back())),
            "shop beforePurchaseHour=#0 purchase=Gold1 gold=#1000 diamond=#20 equipment=#0 continue_count=#0");
}

TEST_F(AnalyticsCatalogueTest, BeforeTheServiceIsReadyOnlyTheLineIsWritten) {
  FirebaseManager::IsAvalable = false;
  AnalyticsManager::LogClaimStage(1);
  AnalyticsManager::SetUserProperties();
  // The whole list is compared: the claim writes its line even when nothing is sent, while the
  // user properties write none.
  EXPECT_EQ(lines, std::vector<std::string>{"claim_stage id=1"});
  EXPECT_TRUE(TakeSink().empty());
  // Ready: the same call is sent; nothing of before comes with it.
  FirebaseManager::IsAvalable = true;
  AnalyticsManager::LogClaimStage(2);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  // The stage is passed as a number but arrives as a string.
  EXPECT_EQ(sent[0]["params"]["id"], "2");
}

// The service flag holds back only the analytics events, so each of the three conversions must
// still give its attribution event.
TEST_F(AnalyticsCatalogueTest, ConversionsReachAttributionEvenWhenTheServiceIsNotReady) {
  FirebaseManager::IsAvalable = false;
  AnalyticsManager::LogCompleteChapter(3);
  AnalyticsManager::LogConversionTutorialComplete();
  AnalyticsManager::LogConversionInAppPurchase(4.99, "USD", "tx-1");
  std::vector<std::string> names;
  for (const json& e : TakeSink()) {
    if (e["event"].get<std::string>().rfind("social:", 0) == 0) continue;  // only while the social client is up
    names.push_back(e["event"].get<std::string>() + " " + e["params"].dump());
  }
  // Nobody is logged in, so the customer id is empty but still present. The price reaches
  // attribution as the string "4.99".
  EXPECT_EQ(names, (std::vector<std::string>{
                       R"(attribution:af_achievement_unlocked {"af_class":"complete_chapter3"})",
                       R"(attribution:af_tutorial_completion {"af_customer_user_id":""})",
                       R"(attribution:af_purchase {"af_currency":"USD","af_order_id":"tx-1","af_revenue":"4.99"})",
                   }));
  // Ready: the analytics events go out too, the chapter's as its own name without parameters.
  FirebaseManager::IsAvalable = true;
  AnalyticsManager::LogCompleteChapter(3);
  AnalyticsManager::LogConversionInAppPurchase(4.99, "USD", "tx-1");
  std::vector<json> sent;
  // The reports to attribution and the social client have a colon in their names and the analytics
  // events have none, so this keeps just the analytics ones.
  for (const json& e : TakeSink())
    if (e["event"].get<std::string>().find(':') == std::string::npos) sent.push_back(e);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["event"], "complete_chapter3");
  EXPECT_TRUE(sent[0]["params"].empty());
  EXPECT_EQ(sent[1]["event"], "iap_done");
  // Here the price is a number, unlike the string sent to attribution, so it is compared with a
  // tolerance.
  EXPECT_NEAR(sent[1]["params"]["revenue"].get<double>(), 4.99, 1e-6);
  EXPECT_EQ(sent[1]["params"]["id"], "tx-1");
}

}  // namespace
