// The analytics catalogue: every operation's event with its parameters in order and of their kinds, in
// the log line and in the service's sink.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/online/AnalyticsManager.h"
#include "tests/online/AnalyticsCatalogueTest.h"

namespace {

using json = test_json::Json;
using namespace analytics_sink;

// One row of the catalogue: a label for failure messages, a call without arguments that runs one
// operation with fixed values, and the event it must produce. A new operation is covered by adding
// a row; the loop needs no change.
struct Case {
  const char* what;
  // Wraps the call so that operations with quite different parameter lists can stand in one table.
  std::function<void()> call;
  // A value without a mark was sent as a string, even if it looks like a number: in "game_end" the
  // chapter is the string 3, while the gold is the integer 300.
  const char* expected;  // the marked sink form of the event: its line, with #integers and ~numbers
};

// Each operation is observed in two places, the log line and the JSON event in the sink, and the
// two are checked against each other. The line supplies the names of the parameters and their
// order, which a JSON object alone would not show; the event supplies the values and their kinds.
// An operation therefore has to write exactly one line and send exactly one event with the same
// parameters. Operations that report elsewhere as well don't fit that rule.
TEST_F(AnalyticsCatalogueTest, EveryOperationSendsItsEventInOrderAndKind) {
  using A = AnalyticsManager;
  // Some arguments are dropped on purpose of the event's form: "http" sends no parameters, "ad"
  // only its source, and "fuse" leaves out the result and the reason. Others change on the way:
  // the skills 11, 12, 13 are joined to "11;12;13", and the integer version 9 becomes ~9.0.
  // "debug_updatetolocal" takes local and cloud values in pairs but lists the four local ones
  // first, so 1, 2, 10, 20 gives locallevel 1, cloudlevel 2, localgold 10, cloudgold 20. The
  // player id is empty because nobody is logged in.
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
    // All rows share the same checks below, so the label is what tells which operation failed.
    SCOPED_TRACE(c.what);
    // Lines pile up over the whole test; without this the count below would include those of
    // earlier rows.
    lines.clear();
    // Taking the sink also empties it, so only the event of the coming call is read afterwards.
    TakeSink();
    c.call();
    // Stops the test when there is no line, as lines[0] is read below; a second line would be just
    // as wrong.
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<json> sent = TakeSink();
    // An operation that also reported to attribution would show up here as a second event.
    ASSERT_EQ(sent.size(), 1u);
    // The names are taken from the log line in the order written there, so a parameter that moved,
    // was renamed or changed its kind makes the text differ from the expected one.
    EXPECT_EQ(Marked(sent[0], Names(lines[0])), c.expected);
    // The comparison above asks only for names found in the line. A parameter that was sent but
    // not logged would slip through it, and the equal counts catch that.
    EXPECT_EQ(sent[0]["params"].size(), Names(lines[0]).size());
  }
}

}  // namespace
