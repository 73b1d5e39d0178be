// The game's analytics events: each becomes one log line "analytics <event> <name>=<value> ...", and goes
// to the analytics service while FirebaseManager reports it ready (nothing is queued). Never fails.
#pragma once
#include <cstdint>
#include <string>

class AnalyticsManager {
 public:
  // "earn_virtual_currency" / "spend_virtual_currency" with "name", "value" and "context".
  static void LogEarnVirtualCurrency(const std::string& name, int64_t amount, const std::string& context);
  static void LogSpendVirtualCurrency(const std::string& name, int64_t amount, const std::string& context);
  // "complete_chapter" followed by the chapter number.
  static void LogCompleteChapter(int32_t chapter);
  // A daily quest, a point chest, an achievement or a login-calendar day claimed.
  static void LogClaimQuestMission(int32_t questId);
  static void LogClaimQuestChest(int32_t chest);
  static void LogClaimAchievement(int32_t achievementId);
  static void LogClaimDailyLogin(int32_t day);
  // "personal_offer" with the texts "step" ("SHOW", "SELECT", "BUY"), "id" and "select" (the picked
  // item id, -1 for none).
  static void LogPersonalOffer(const std::string& step, int32_t id, int32_t select);
  // "earn_fragment" with the fragment item's name and the count.
  static void LogEarnFragment(const std::string& name, int64_t count);
  // "artifact" with "step", the artifact id and a detail.
  static void LogEventArtifact(const std::string& step, const std::string& id, const std::string& detail);
  // "equipment" with "step", "equipment" (the id), "count", "target_level", "EquipSource" (the source's
  // name) and "gold".
  static void LogEventEquipment(const std::string& step, int32_t equipId, int32_t count, int32_t targetLevel,
                                const std::string& source, int64_t gold);
  // "fuse" with "step" and "equipment" (the id as text); the result and reason go to the log line.
  static void LogEventFuse(const std::string& step, int32_t equipId, const std::string& result,
                           const std::string& reason);
  // "dismantle" with "equipment" (the id as text).
  static void LogEventDismantle(const std::string& equipId);
  // "buy_hero" with "step" ("shop" for game currency with the hero id, "cash" with the shop row id) and "id".
  static void LogEventBuyHero(const std::string& step, int32_t id);
  // "try_hero" with the hero id.
  static void LogEventTryHero(int32_t heroId);
  // "talent" with "step", the card id, the draws made in all and the gold paid.
  static void LogEventTalent(const std::string& step, int32_t talent, int32_t targetLevel, int64_t gold);
  // The start's user properties (none are kept yet) and "app_start" with "reason", "localVersion",
  // "cloudVersion" and "playfabid".
  static void SetUserProperties() {}
  static void LogAppStart(const std::string& reason, const std::string& localVersion, const std::string& cloudVersion,
                          const std::string& playfabid);
  // "app_end" when the app goes to the background or quits.
  static void LogAppEnd();
  // The conversion event for 20 minutes of play.
  static void LogConversionPlay20Minutes();
  // "tutorial_begin", "tutorial_step" with "id" and "index", "tutorial_complete"
  static void LogTutorialBegin();
  static void LogTutorialStep(const std::string& id, const std::string& index);
  static void LogConversionTutorialComplete();
  // "dead_layer" with the room the hero died in.
  static void LogDeadLayer(int32_t layer);
  // The cloud save's diagnostics: "data_error" with "error"; "debug_setuserdata" after an upload (its
  // success 1 or 0 and the backend's error); "debug_updatetolocal" before an import, local beside cloud.
  static void LogDataErrorEvent(const std::string& error);
  static void LogDebugSetUserData(int32_t level, int64_t gold, int64_t diamond, uint64_t version, int32_t success,
                                  const std::string& error);
  static void LogDebugUpdateToLocal(int32_t locallevel, int32_t cloudlevel, int64_t localgold, int64_t cloudgold,
                                    int64_t localdiamond, int64_t clouddiamond, uint64_t localversion,
                                    uint64_t cloudversion);
  // "remote_push_data" with the six texts of a handled push.
  static void LogRemotePushData(const std::string& type, const std::string& offerId, const std::string& duration,
                                const std::string& rewards, const std::string& text, const std::string& title);
};
