// The one catalogue through which the game reports what the player does: one operation per event, which
// builds the event's parameters in their fixed order and kinds and hands them on by the dispatch rule.
// Every call writes the log line "analytics <event> <name>=<value> ..."; the event itself goes to the
// analytics service only while FirebaseManager reports it ready: nothing is queued or retried. The
// conversions that also go to the social network (while its client reports initialised) and to the
// attribution service (always) are written to the same sink, their names tagged "social:" and
// "attribution:". Enumerations of higher layers come in as their member names. Never fails.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class AnalyticsManager {
 public:
  // A parameter's value: text, integer (signed 64-bit) or number (double).
  using Value = std::variant<std::string, int64_t, double>;
  struct Parameter {
    std::string name;
    Value value;
  };

  // The dispatch rule.
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static void LogEmptyEvent(const std::string& name);
  static void DebugLogger(const std::string& text);

  // The user properties, in their order ("gold", "diamond", "scroll", "soulstone", "gear", "hero",
  // "current_best", "playfabid", "version"), and their sending with "user_props".
  static std::vector<std::pair<std::string, std::string>> GetProps();
  static void SetUserProperties();
  static void SetCurrentScene(const std::string& scene, const std::string& className);

  // --- start-up, screens, tutorial ---
  static void LogAppStart(const std::string& reason, const std::string& localVersion, const std::string& cloudVersion);
  static void LogAppEnd();
  // windowName: the window id's member name ("WindowID_Shop").
  static void LogScreenShow(const std::string& windowName, const std::string& step);
  static void LogEventHttp(const std::string& text);
  static void LogTutorialBegin();
  static void LogTutorialStep(const std::string& id, const std::string& index);
  static void LogTutorialStep(const std::string& id, int32_t index) { LogTutorialStep(id, std::to_string(index)); }
  static void LogConversionTutorialComplete();

  // --- progress and conversions ---
  static void LogLevelUp(int32_t level);
  static void LogConversionLevelUp(int32_t level);
  static void LogConversionCompleteChapter(int32_t chapter) {}
  static void LogCompleteChapter(int32_t chapter);
  static void LogConversionInAppPurchase(double revenue, const std::string& currency, const std::string& transactionId);
  static void LogConversionPlay4Times();
  static void LogConversionPlay5Times();
  static void LogConversionPlay20Minutes();
  static void LogClaimStage(int32_t id);

  // --- battle ---
  static void LogGameStart(const std::string& source, int32_t chapter, const std::string& gear,
                           const std::string& gearlv, const std::string& hero);
  static void LogGameEnd(int32_t survive_times, const std::string& source, const std::string& end_type, int32_t gold,
                         int32_t equipment, int32_t end_stage, int32_t end_layer, int32_t newbest, int32_t exp,
                         int32_t levelupcount, int32_t level, const std::string& gear, const std::string& gearlv,
                         const std::string& hero);
  static void LogDeadLayer(int32_t layer);
  static void LogEventRevival(const std::string& result, int32_t chapter, int32_t layer, int32_t diamond);
  static void LogLearnSkillGame(const std::string& mode, const std::string& type, const std::string& id);
  static void LogLearnSkillTower(const std::string& floor, const std::vector<int32_t>& skills);
  static void LogEventTower(const std::string& step, const std::string& result, int32_t floor);
  static void LogEventEndless(const std::string& step, int32_t floor);
  static void LogEventDefense(const std::string& step, int32_t floor);
  static void LogEventBoss(const std::string& step, float bossHP);
  static void LogEventDualBoss(const std::string& step, float value, int32_t chapter);

  // --- cloud-save diagnostics ---
  static void LogDataErrorEvent(const std::string& error);
  static void LogDebugSetUserData(int32_t level, int64_t gold, int64_t diamond, uint64_t version, int32_t success,
                                  const std::string& error);
  static void LogDebugUpdateToLocal(int32_t locallevel, int32_t cloudlevel, int64_t localgold, int64_t cloudgold,
                                    int64_t localdiamond, int64_t clouddiamond, uint64_t localversion,
                                    uint64_t cloudversion);

  // --- adverts, quests and events ---
  // "ad" with the source alone; the daily watch-ads quest advances whether or not it is sent.
  static void LogEventAd(const std::string& source, const std::string& step, int32_t gold, int32_t diamond,
                         const std::string& result, const std::string& reason);
  static void LogClaimQuestMission(int32_t missionid);
  static void LogClaimQuestChest(int32_t chestid);
  static void LogClaimAchievement(int32_t achievementid);
  static void LogClaimDailyLogin(int32_t day);
  static void LogLimitExchange(const std::string& id);
  static void LogEndlessReward(const std::string& id);
  static void LogRecurringMilestone(int32_t id);
  static void LogWheelMilestone(int32_t id);
  static void LogWheelDraw1(int32_t totalSpin, const std::string& result);
  static void LogWheelDraw5(int32_t totalSpin, const std::string& result);
  static void LogWheelDrawFree(int32_t totalSpin, const std::string& result);
  static void LogRemotePushData(const std::string& type, const std::string& offerId, const std::string& duration,
                                const std::string& rewards, const std::string& text, const std::string& title);

  // --- economy, shop and purchases ---
  static void LogEarnVirtualCurrency(const std::string& name, int64_t value, const std::string& context);
  static void LogSpendVirtualCurrency(const std::string& name, int64_t value, const std::string& context);
  static void LogEarnFragment(const std::string& id, int64_t count);
  // "shop", with the whole hours since the previous shop event first.
  static void LogEventShop(const std::string& purchase, int32_t gold, int32_t diamond, int32_t equipment,
                           int32_t continue_count);
  static int32_t GetBeforePurchaseHour();
  static void LogEventIap(const std::string& step, const std::string& source, const std::string& product,
                          const std::string& result, const std::string& reason);
  static void LogFirstPurchase(const std::string& id);
  static void LogEventExchange(const std::string& source, int32_t gold, int32_t diamond);
  static void LogEventStrength(const std::string& step, const std::string& source, const std::string& result,
                               const std::string& reason, int32_t diamond);
  static void LogDailyDeal(const std::string& step, int32_t packid);
  static void LogWeeklyDeal(const std::string& step, int32_t packid);
  static void LogSpecialOffer(const std::string& step, int32_t packid);
  static void LogLimitTimeOffer(const std::string& step, int32_t packid);
  static void LogBattlePass(const std::string& step, int32_t packid);
  static void LogPersonalOffer(const std::string& step, const std::string& id, const std::string& select);
  static void LogPersonalOffer(const std::string& step, int32_t id, int32_t select) {
    LogPersonalOffer(step, std::to_string(id), std::to_string(select));
  }
  static void LogDailyShop(const std::string& step, const std::string& id, int32_t count);
  static void LogGrowthFunding(const std::string& chapter, const std::string& type);
  static void LogShardFunding(const std::string& step, const std::string& level, const std::string& id);
  static void LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1,
                                int32_t equipment2, int32_t equipment3, int32_t gold, int32_t diamond,
                                const std::string& result, const std::string& reason);
  static void LogEventHarvest(const std::string& step, const std::string& result, const std::string& reason,
                              int32_t gold, int32_t exp, int32_t scroll, int32_t soulstone);
  static void LogEventHarvestFast(const std::string& step, const std::string& result, const std::string& reason,
                                  int32_t gold, int32_t exp, int32_t scroll, int32_t soulstone);
  // The advert network's impression record: network, ad unit, instance, revenue (absent: none).
  struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    bool hasRevenue = false;
    double revenue = 0;
  };
  static constexpr const char* kAdPlatform = "dorvelin_ads";
  static void LogEventAdImpression(const ImpressionData& impression);

  // --- equipment, heroes, artifacts, talents ---
  static void LogEventEquipment(const std::string& step, int32_t equipment, int32_t count, int32_t target_level,
                                const std::string& source, int64_t gold);
  static void LogEventFuse(const std::string& step, int32_t equipment, const std::string& result,
                           const std::string& reason);
  static void LogEventDismantle(const std::string& equipment);
  static void LogEventArtifact(const std::string& step, const std::string& id, const std::string& hero);
  static void LogEventBuyHero(const std::string& step, int32_t id);
  static void LogEventTryHero(int32_t id);
  static void LogEventTalent(const std::string& step, int32_t talent, int32_t target_level, int32_t gold);

  // The conversions' own reports: to the attribution service always, to the social network while its
  // client reports initialised.
  static void Attribution(const std::string& name, const std::vector<Parameter>& parameters);
  static void Social(const std::string& name, const std::vector<Parameter>& parameters);
};

// The keys of the plain preferences behind the play conversions.
struct AnalyticsPlayerPrefs {
  static constexpr const char* CAMPAIGN_PLAY_TIMES = "campaign_play_times";
  static constexpr const char* APP_PLAY_TIME = "app_play_time";
  static constexpr const char* TRIGGER_PLAY_TIME_20 = "trigger_play_time_20";
};
