// The analytics catalogue: every operation's event with its parameters in order and of their kinds, in
// the log line and in the service's sink; nothing reaches the sink before the service is ready; the
// level, chapter, tutorial and purchase conversions with their social and attribution reports; the user
// properties.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/SignInServices.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/FirebaseManager.h"
#include "src/online/IAPManager.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/QuestData.h"
#include "src/tables/LocalModelManager.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

using nlohmann::json;

class AnalyticsCatalogueTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    FirebaseManager::IsAvalable = true;
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
      if (line.rfind("analytics ", 0) == 0) lines.emplace_back(line.substr(10));
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    FirebaseManager::IsAvalable = false;
    OnlineTest::TearDown();
  }
  // The events the sink holds, as "name" and its parameters, and then forgets them.
  std::vector<json> TakeSink() {
    const std::string path = engine::Files::Join(engine::Paths::DataDir(), engine::AnalyticsSink::kFile);
    std::vector<json> events;
    std::istringstream in(engine::Files::ReadAll(path).value_or(""));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) events.push_back(json::parse(line));
    std::filesystem::remove(path);
    return events;
  }
  // "name k=v ..." with each value marked by its kind: #integer, ~number, text as it stands.
  static std::string Marked(const json& event, const std::vector<std::string>& order) {
    std::string out = event.value("event", std::string());
    for (const std::string& name : order) {
      const json& v = event["params"][name];
      out += " " + name + "=" + (v.is_string() ? v.get<std::string>() : v.is_number_integer() ? "#" + v.dump() : "~" + v.dump());
    }
    return out;
  }
  // The parameter names of a log line, in order.
  static std::vector<std::string> Names(const std::string& line) {
    std::vector<std::string> names;
    std::istringstream in(line);
    std::string word;
    in >> word;  // the event
    while (in >> word) names.push_back(word.substr(0, word.find('=')));
    return names;
  }

  std::vector<std::string> lines;
  int sink_ = 0;
};

struct Case {
  const char* what;
  std::function<void()> call;
  const char* expected;  // the marked sink form of the event: its line, with #integers and ~numbers
};

TEST_F(AnalyticsCatalogueTest, EveryOperationSendsItsEventInOrderAndKind) {
  using A = AnalyticsManager;
  const Case cases[] = {
      {"app_start", [] { A::LogAppStart("14", "5", "6"); }, "app_start reason=14 localVersion=5 cloudVersion=6 playfabid="},
      {"screen_show", [] { A::LogScreenShow("WindowID_Shop", "SHOW"); }, "screen_show WindowID=WindowID_Shop step=SHOW"},
      {"tutorial_begin", [] { A::LogTutorialBegin(); }, "tutorial_begin"},
      {"tutorial_step", [] { A::LogTutorialStep("battle", 2); }, "tutorial_step id=battle index=2"},
      {"http", [] { A::LogEventHttp("not sent"); }, "http"},
      {"claim_stage", [] { A::LogClaimStage(1002); }, "claim_stage id=1002"},
      {"play_4_times", [] { A::LogConversionPlay4Times(); }, "play_4_times"},
      {"play_5_times", [] { A::LogConversionPlay5Times(); }, "play_5_times"},
      {"play_20_minutes", [] { A::LogConversionPlay20Minutes(); }, "play_20_minutes"},
      {"game_start", [] { A::LogGameStart("eWorld", 3, "1,2", "5,6", "1001,4"); },
       "game_start BattleSource=eWorld chapter=3 gear=1,2 gearlv=5,6 hero=1001,4"},
      {"game_end", [] { A::LogGameEnd(1, "eWorld", "EMAIN_GAMEOVER", 300, 2, 3, 15, 0, 80, 1, 7, "1", "2", "1001,4"); },
       "game_end survive_times=#1 BattleSource=eWorld BattleEndType=EMAIN_GAMEOVER gold=#300 equipment=#2 chapter=3 "
       "layer=15 newbest=#0 exp=#80 levelupcount=#1 level=7 gear=1 gearlv=2 hero=1001,4"},
      {"dead_layer", [] { A::LogDeadLayer(12); }, "dead_layer layer=12"},
      {"revival", [] { A::LogEventRevival("YES", 2, 9, 30); }, "revival result=YES chapter=2 layer=9 diamond=#30"},
      {"game_learn_skill", [] { A::LogLearnSkillGame("eLevel", "Angel", "1001"); },
       "game_learn_skill mode=eLevel type=Angel id=1001"},
      {"tower_learn_skill", [] { A::LogLearnSkillTower("4", {11, 12, 13}); }, "tower_learn_skill floor=4 skill=11;12;13"},
      {"tower", [] { A::LogEventTower("over", "win", 4); }, "tower step=over result=win floor=4"},
      {"endless", [] { A::LogEventEndless("end", 21); }, "endless step=end floor=21"},
      {"defense", [] { A::LogEventDefense("start", 3); }, "defense step=start floor=3"},
      {"boss", [] { A::LogEventBoss("end", 0.5f); }, "boss step=end bossHP=~0.5"},
      {"dual_boss", [] { A::LogEventDualBoss("finish", 7.0f, 2); }, "dual_boss step=finish floor=~7.0 chapter=#2"},
      {"data_error", [] { A::LogDataErrorEvent("localhero"); }, "data_error error=localhero playfabid="},
      {"debug_setuserdata", [] { A::LogDebugSetUserData(4, 100, 20, 9, 1, ""); },
       "debug_setuserdata level=#4 gold=#100 diamond=#20 version=~9.0 success=#1 error="},
      {"debug_updatetolocal", [] { A::LogDebugUpdateToLocal(1, 2, 10, 20, 3, 4, 5, 6); },
       "debug_updatetolocal locallevel=#1 localgold=#10 localdiamond=#3 localversion=~5.0 cloudlevel=#2 cloudgold=#20 "
       "clouddiamond=#4 cloudversion=~6.0"},
      {"ad", [] { A::LogEventAd("eKey", "IMPRESSION", 0, 0, "SUCCESS", ""); }, "ad ADSource=eKey"},
      {"claim_quest_mission", [] { A::LogClaimQuestMission(7); }, "claim_quest_mission id=7"},
      {"claim_quest_chest", [] { A::LogClaimQuestChest(2); }, "claim_quest_chest id=2"},
      {"claim_achievement", [] { A::LogClaimAchievement(31); }, "claim_achievement id=31"},
      {"claim_daily_login", [] { A::LogClaimDailyLogin(5); }, "claim_daily_login day=5"},
      {"limit_exchange", [] { A::LogLimitExchange("3"); }, "limit_exchange id=3"},
      {"endless_reward", [] { A::LogEndlessReward("1"); }, "endless_reward id=1"},
      {"recurring_milestone", [] { A::LogRecurringMilestone(400); }, "recurring_milestone id=#400"},
      {"wheel_milestone", [] { A::LogWheelMilestone(50); }, "wheel_milestone id=#50"},
      {"wheel_draw1", [] { A::LogWheelDraw1(11, "1,1,100"); }, "wheel_draw1 value=#11 result=1,1,100"},
      {"wheel_draw5", [] { A::LogWheelDraw5(16, "1,1,100;1,2,5"); }, "wheel_draw5 value=#16 result=1,1,100;1,2,5"},
      {"wheel_draw_free", [] { A::LogWheelDrawFree(17, "1,2,5"); }, "wheel_draw_free value=#17 result=1,2,5"},
      {"remote_push_data", [] { A::LogRemotePushData("1", "o1", "60", "1,1,10", "t", "ti"); },
       "remote_push_data Type=1 OfferID=o1 Duration=60 Rewards=1,1,10 Text=t Title=ti"},
      {"earn_virtual_currency", [] { A::LogEarnVirtualCurrency("gold", 500, "Quest"); },
       "earn_virtual_currency name=gold value=#500 context=Quest"},
      {"spend_virtual_currency", [] { A::LogSpendVirtualCurrency("diamond", 30, "Revive"); },
       "spend_virtual_currency name=diamond value=#30 context=Revive"},
      {"earn_fragment", [] { A::LogEarnFragment("Fragment_1", 3); }, "earn_fragment id=Fragment_1 count=#3"},
      {"iap", [] { A::LogEventIap("FINISH", "ESHOP_PAGE", "gems_1", "SUCCESS", ""); },
       "iap step=FINISH ShopOpenSource=ESHOP_PAGE product=gems_1 result=SUCCESS reason="},
      {"first_purchase", [] { A::LogFirstPurchase("gems_1"); }, "first_purchase id=gems_1 layer=0 playfabid="},
      {"exchange", [] { A::LogEventExchange("EKEY", 1000, 20); }, "exchange CoinExchangeSource=EKEY gold=#1000 diamond=#20"},
      {"energy", [] { A::LogEventStrength("FINISH", "ECURRENCY", "SUCCESS", "", 60); },
       "energy step=FINISH KeyBuySource=ECURRENCY result=SUCCESS reason= diamond=#60"},
      {"daily_deal", [] { A::LogDailyDeal("end", 301); }, "daily_deal step=end id=301"},
      {"weekly_deal", [] { A::LogWeeklyDeal("end", 401); }, "weekly_deal step=end id=401"},
      {"special_offer", [] { A::LogSpecialOffer("end", 501); }, "special_offer step=end id=501"},
      {"limit_time_offer", [] { A::LogLimitTimeOffer("end", 601); }, "limit_time_offer step=end id=601"},
      {"battle_pass", [] { A::LogBattlePass("end", 701); }, "battle_pass step=end id=701"},
      {"personal_offer", [] { A::LogPersonalOffer("SELECT", 11, 1010101); },
       "personal_offer step=SELECT id=11 select=1010101"},
      {"shop_daily", [] { A::LogDailyShop("BUY", "3", 2); }, "shop_daily step=BUY id=3 count=#2"},
      {"funding_growth", [] { A::LogGrowthFunding("2", "FREE"); }, "funding_growth chapter=2 type=FREE"},
      {"funding_shard", [] { A::LogShardFunding("SPECIAL", "Empty", "30201"); },
       "funding_shard step=SPECIAL level=Empty id=30201"},
      {"black_shop", [] { A::LogEventMysteries("SHOW", 1, 0, 11, 12, 13, 0, 0, "", ""); },
       "black_shop step=SHOW shoptype=#1 id=0 equipment1=11 equipment2=12 equipment3=13 gold=#0 diamond=#0 result= reason="},
      {"afk_reward", [] { A::LogEventHarvest("end", "success", "", 100, 20, 0, 0); },
       "afk_reward step=end result=success reason= gold=#100 exp=#20 scroll=#0 soulstone=#0"},
      {"fast_reward", [] { A::LogEventHarvestFast("end", "success", "", 100, 20, 1, 2); },
       "fast_reward step=end result=success reason= gold=#100 exp=#20 scroll=#1 soulstone=#2"},
      {"equipment", [] { A::LogEventEquipment("UPGRADE", 10101, 0, 5, "EEquip_page", 900); },
       "equipment step=UPGRADE equipment=#10101 count=#0 target_level=#5 EquipSource=EEquip_page gold=#900"},
      {"fuse", [] { A::LogEventFuse("end", 10101, "success", "not sent"); }, "fuse step=end equipment=10101"},
      {"dismantle", [] { A::LogEventDismantle("10101"); }, "dismantle equipment=10101"},
      {"artifact", [] { A::LogEventArtifact("EQUIP", "3", "1001"); }, "artifact step=EQUIP id=3 hero=1001"},
      {"buy_hero", [] { A::LogEventBuyHero("shop", 1002); }, "buy_hero step=shop id=1002"},
      {"try_hero", [] { A::LogEventTryHero(1003); }, "try_hero id=1003"},
      {"talent", [] { A::LogEventTalent("UPGRADE", 4, 2, 500); }, "talent step=UPGRADE talent=#4 target_level=#2 gold=#500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    TakeSink();
    c.call();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<json> sent = TakeSink();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Marked(sent[0], Names(lines[0])), c.expected);
    EXPECT_EQ(sent[0]["params"].size(), Names(lines[0]).size());
  }
}

// The events that also report elsewhere (attribution, here without the social client), "app_end", and the
// store toolkit's own event, which names the signed-in player and never the device.
TEST_F(AnalyticsCatalogueTest, ImpressionsTheTutorialAppEndAndTheStoresOwnEvent) {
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
    std::function<void()> call;
    std::vector<std::string> expected;  // "name" and its parameters of each event the sink got, in order
  };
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
  std::string everything;
  for (const Sent& c : cases) {
    SCOPED_TRACE(c.what);
    TakeSink();
    FirebaseManager::IsAvalable = c.ready;
    c.call();
    std::vector<std::string> got;
    for (const json& e : TakeSink()) {
      if (e.value("event", std::string()).rfind("social:", 0) == 0) continue;
      got.push_back(e.value("event", std::string()) + " " + e.value("params", json::object()).dump());
      everything += got.back() + "\n";
    }
    EXPECT_EQ(got, c.expected);
  }
  FirebaseManager::IsAvalable = true;
  A::LogAppEnd();
  const std::vector<json> end = TakeSink();
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["event"], "app_end");
  ASSERT_TRUE(end[0]["params"]["duration"].is_number_integer());
  EXPECT_GE(end[0]["params"]["duration"].get<int64_t>(), 0);
  // Nothing that opens the account or names the device reaches the sink.
  for (const std::string& secret : {engine::InstallIdentity::Get().installId(), engine::InstallIdentity::Get().installSecret(),
                                    BackendClient::Ticket()}) {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(everything.find(secret), std::string::npos);
  }
  IAPManager::ResetForTest();
  engine::Object::Destroy(services);
}

TEST_F(AnalyticsCatalogueTest, ShopEventsCountTheHoursSinceThePreviousOne) {
  AnalyticsManager::LogEventShop("normalpurchasegems", 0, 30, 10101, 1);
  TakeSink();
  AnalyticsManager::LogEventShop("Gold1", 1000, 20, 0, 0);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Marked(sent[0], Names(lines.back())),
            "shop beforePurchaseHour=#0 purchase=Gold1 gold=#1000 diamond=#20 equipment=#0 continue_count=#0");
}

TEST_F(AnalyticsCatalogueTest, BeforeTheServiceIsReadyOnlyTheLineIsWritten) {
  FirebaseManager::IsAvalable = false;
  AnalyticsManager::LogClaimStage(1);
  AnalyticsManager::SetUserProperties();
  EXPECT_EQ(lines, std::vector<std::string>{"claim_stage id=1"});
  EXPECT_TRUE(TakeSink().empty());
  // Ready: the same call is sent; nothing of before comes with it.
  FirebaseManager::IsAvalable = true;
  AnalyticsManager::LogClaimStage(2);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["params"]["id"], "2");
}

// A rewarded advert counts for the daily watch-ads quest whether or not its event can be sent.
TEST_F(AnalyticsCatalogueTest, EveryAdvertAdvancesTheWatchAdsQuestReadyOrNot) {
  LocalSave::Instance()->InitData();
  QuestManager::QuestData* quests = LocalSave::Instance()->mQuest();
  ASSERT_NE(quests, nullptr);
  const int32_t watchAds = static_cast<int32_t>(QuestProp::WatchAds);
  quests->dataDic[watchAds] = QuestManager::QuestProperty("WatchAds", 0, 3, false, true);
  quests->dataDic[watchAds].mProp = watchAds;
  FirebaseManager::IsAvalable = false;
  AnalyticsManager::LogEventAd("eKey", "IMPRESSION", 0, 0, "SUCCESS", "");
  EXPECT_EQ(quests->dataDic[watchAds].mCurrentProgress, 1);
  EXPECT_TRUE(TakeSink().empty());
  FirebaseManager::IsAvalable = true;
  AnalyticsManager::LogEventAd("eRevival", "IMPRESSION", 0, 0, "SUCCESS", "");
  EXPECT_EQ(quests->dataDic[watchAds].mCurrentProgress, 2);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Marked(sent[0], {"ADSource"}), "ad ADSource=eRevival");
  EXPECT_EQ(sent[0]["params"].size(), 1u) << "step, gold, gems, result and reason stay home";
}

TEST_F(AnalyticsCatalogueTest, LevelsGainedReportEachLevelAndTheConversionsOfThreeAndFive) {
  bool socialReady = false;
  engine::SignInServices::SocialInit([&] { socialReady = engine::SignInServices::SocialInitialized(); });
  for (int32_t level = 3; level <= 6; ++level) AnalyticsManager::LogLevelUp(level);
  std::vector<std::string> names;
  for (const json& e : TakeSink()) names.push_back(e["event"].get<std::string>() + (e["params"].contains("level") ? "=" + e["params"]["level"].get<std::string>() : ""));
  std::vector<std::string> expected;
  for (int32_t level = 3; level <= 6; ++level) {
    expected.push_back("level_up=" + std::to_string(level));
    if (level == 3 || level == 5) {
      expected.push_back("level_up" + std::to_string(level));
      if (socialReady) expected.push_back("social:fb_mobile_level_achieved");
    }
    expected.push_back("attribution:af_level_achieved");
  }
  EXPECT_EQ(names, expected);
}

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
  for (const json& e : TakeSink())
    if (e["event"].get<std::string>().find(':') == std::string::npos) sent.push_back(e);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["event"], "complete_chapter3");
  EXPECT_TRUE(sent[0]["params"].empty());
  EXPECT_EQ(sent[1]["event"], "iap_done");
  EXPECT_NEAR(sent[1]["params"]["revenue"].get<double>(), 4.99, 1e-6);
  EXPECT_EQ(sent[1]["params"]["id"], "tx-1");
}

TEST_F(AnalyticsCatalogueTest, UserPropertiesCountScrollsSoulStonesGearAndHeroes) {
  LocalModelManager::Instance().Init();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->mEquip()->list.clear();
  LocalSave::EquipOne scroll;
  scroll.EquipID = 30101;
  scroll.Count = 12;
  save->mEquip()->list["s"] = scroll;
  auto props = AnalyticsManager::GetProps();
  std::map<std::string, std::string> byName(props.begin(), props.end());
  EXPECT_EQ(byName["scroll"], "12");
  EXPECT_EQ(byName["soulstone"], "0");
  EXPECT_EQ(byName["gear"], "0");
  EXPECT_EQ(props.size(), 9u);
  EXPECT_EQ(props[0].first, "gold");
  EXPECT_EQ(props[7].first, "playfabid");

  // Before log-in "user_props" has eight parameters and no player id.
  AnalyticsManager::SetUserProperties();
  std::vector<json> events;
  for (const json& e : TakeSink())
    if (e.contains("event")) events.push_back(e);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "user_props");
  EXPECT_EQ(events[0]["params"].size(), 8u);
  EXPECT_FALSE(events[0]["params"].contains("playfabid"));
}

}  // namespace
