/*
 * Turns what happens in the game into named analytics events with typed parameters and hands them
 * to the engine's AnalyticsSink. Most methods are thin wrappers that end in LogEvent or
 * LogEmptyEvent, which write a log line first and send only while FirebaseManager::IsAvalable is
 * set. Attribution and Social send prefixed copies of conversions under conditions of their own.
 * Event names, parameter keys and the choice between text and number are what the receiving side
 * sees, so changing any of them changes the reported data.
 */
#include "src/online/AnalyticsManager.h"

#include <cstdio>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/SignInServices.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkChores.h"
#include "src/online/FirebaseManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalPrefsMgr.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/QuestData.h"
#include "src/tables/models/EquipModels.h"

namespace {

using P = AnalyticsManager::Parameter;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The last branch takes whatever is neither text nor int64_t to be a double. If Value gains
// another alternative, std::get throws here, so this function and ForSink must be extended
// together.
std::string ValueText(const AnalyticsManager::Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  return Number(std::get<double>(value));
}

// "analytics <event> <name>=<value> ...": the line every call writes, sent or not.
void LogLine(const std::string& name, const std::vector<P>& parameters) {
  std::string line = "analytics " + name;
  for (const P& p : parameters) line += " " + p.name + "=" + ValueText(p.value);
  engine::Log::Info(line);
}

// Rebuilds each parameter in the sink's own value type and keeps its kind: an int64_t stays a
// whole number, and digits held as text stay text.
std::vector<engine::AnalyticsSink::Parameter> ForSink(const std::vector<P>& parameters) {
  std::vector<engine::AnalyticsSink::Parameter> out;
  out.reserve(parameters.size());
  for (const P& p : parameters) {
    engine::AnalyticsSink::Value v;
    if (const auto* s = std::get_if<std::string>(&p.value)) {
      v = *s;
    } else if (const auto* i = std::get_if<int64_t>(&p.value)) {
      v = *i;
    } else {
      v = std::get<double>(p.value);
    }
    out.push_back({p.name, std::move(v)});
  }
  return out;
}

// Sends a number as text: Text(5) arrives as "5". The wrappers use it mainly for ids, chapters,
// layers and levels, which act as labels and not as amounts to add up.
std::string Text(int64_t value) { return std::to_string(value); }
// Widens an int32_t to the int64_t alternative of Value, so the parameter goes out as a whole
// number: Int(5) arrives as 5.
int64_t Int(int64_t value) { return value; }

// Read anew for each event and not cached, so an event carries the id as it stands at that moment.
std::string PlayfabId() { return PlayFabManager::Instance().GetPlayFabId(); }

}  // namespace

// --- the dispatch rule ---

void AnalyticsManager::DebugLogger(const std::string& text) {
  engine::Log::Debug("<color=blue>[AnalyticsManager] " + text + "</color>");
}

// The log lines come before the availability test, so an event that is dropped can still be found
// in the log. A standard exception from the conversion or the sink is logged and goes no further,
// which keeps a reporting failure from interrupting the game code that called.
void AnalyticsManager::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  DebugLogger("{LogEvent} " + name);
  LogLine(name, parameters);
  if (!FirebaseManager::IsAvalable) return;  // dropped: nothing is kept for later
  try {
    engine::AnalyticsSink::LogEvent(name, ForSink(parameters));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("{LogEvent} Error: ") + e.what());
  }
}

// Follows the same order and the same gate as LogEvent with no parameters; the {LogEmptyEvent} tag
// tells the two apart in the log.
void AnalyticsManager::LogEmptyEvent(const std::string& name) {
  DebugLogger("{LogEmptyEvent} " + name);
  LogLine(name, {});
  if (!FirebaseManager::IsAvalable) return;
  try {
    engine::AnalyticsSink::LogEvent(name, {});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("{LogEmptyEvent} Error: ") + e.what());
  }
}

// Does not consult FirebaseManager::IsAvalable, so a conversion's attribution copy goes to the
// sink even when LogEvent drops the plain event. The prefix keeps the two apart there:
// "attribution:af_purchase" beside "iap_done".
void AnalyticsManager::Attribution(const std::string& name, const std::vector<Parameter>& parameters) {
  LogLine("attribution:" + name, parameters);
  engine::AnalyticsSink::LogEvent("attribution:" + name, ForSink(parameters));
}

void AnalyticsManager::Social(const std::string& name, const std::vector<Parameter>& parameters) {
  // The gate comes first here, unlike in LogEvent: while the social service is not initialised,
  // the event leaves no log line either.
  if (!engine::SignInServices::SocialInitialized()) return;
  LogLine("social:" + name, parameters);
  engine::AnalyticsSink::LogEvent("social:" + name, ForSink(parameters));
}

// --- user properties ---

std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetProps() {
  // These zeros are what gets reported for any part of the save that is absent. The result
  // therefore has the same nine names in the same order with or without a save.
  int64_t gold = 0, diamond = 0, scroll = 0, soulstone = 0, gear = 0, heroes = 0, best = 0;
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    if (save->userInfo != nullptr) {
      gold = save->userInfo->Gold;
      diamond = save->userInfo->Diamond;
    }
    if (LocalSave::EquipData* equips = save->mEquip()) {
      for (const auto& [unique, one] : equips->list) {
        // The two ids checked here are stacked items reported by their Count, under their own
        // names. They stay out of the gear score, which would otherwise gain a term for each
        // stack.
        if (one.EquipID == 30101) {
          scroll = one.Count;
        } else if (one.EquipID == 30105) {
          soulstone = one.Count;
        } else {
          // One term per entry, whatever its count: 3 to the power (quality - 1).
          const int32_t quality = one.data() != nullptr ? one.data()->Quality : 1;
          // Quality 1 gives 1, quality 2 gives 3 and quality 4 gives 27; an entry without table
          // data counts as quality 1. Two entries of quality 1 and one of quality 3 make a gear
          // score of 1 + 1 + 9 = 11.
          int64_t term = 1;
          for (int32_t q = 1; q < quality; ++q) term *= 3;
          gear += term;
        }
      }
    }
    if (save->mHero() != nullptr)
      for (const auto* hero : save->mHero()->GetHeroList(false))
        if (hero != nullptr && hero->IsUnlock) ++heroes;
    if (save->mStage() != nullptr) best = save->mStage()->TotalStageCleared;
  }
  // Everything is turned into text because user properties are set as pairs of name and text.
  return {{"gold", Text(gold)},          {"diamond", Text(diamond)},  {"scroll", Text(scroll)},
          {"soulstone", Text(soulstone)}, {"gear", Text(gear)},        {"hero", Text(heroes)},
          {"current_best", Text(best)},  {"playfabid", PlayfabId()}, {"version", PlatformHelper::GetAppVersionName()}};
}

// Reads the profile once and uses it twice: as user properties on the sink, and as the parameters
// of one user_props event. Both therefore show the same moment of the save.
void AnalyticsManager::SetUserProperties() {
  const auto props = GetProps();
  std::string listed;
  for (const auto& [name, value] : props) listed += name + "=" + value + " ";
  LocalSave* save = LocalSave::InstanceIfExists();
  // The server's user id is written to the debug line only, and is left blank without a save; it
  // is not among the properties.
  DebugLogger("SetUserProperties " + (save != nullptr ? std::to_string(save->GetServerUserID()) : std::string()) + " " +
              listed);
  if (!FirebaseManager::IsAvalable) return;  // nothing is set, nor kept for later
  try {
    std::vector<Parameter> parameters;
    for (const auto& [name, value] : props) {
      // An empty value is left out of both the properties and the event. A property set earlier is
      // thus not overwritten with a blank.
      if (value.empty()) continue;
      engine::AnalyticsSink::SetUserProperty(name, value);
      parameters.push_back({name, value});
    }
    // LogEvent catches standard exceptions from the sink itself, so a failure to send this event
    // is logged under {LogEvent}; the handler below serves the property calls.
    LogEvent("user_props", parameters);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SetUserProperties Error: ") + e.what());
  }
}

void AnalyticsManager::SetCurrentScene(const std::string& scene, const std::string& className) {
  DebugLogger("SetCurrentScene " + scene);
}

// --- start-up, screens, tutorial ---

void AnalyticsManager::LogAppStart(const std::string& reason, const std::string& localVersion,
                                   const std::string& cloudVersion) {
  LogEvent("app_start",
           {{"reason", reason}, {"localVersion", localVersion}, {"cloudVersion", cloudVersion}, {"playfabid", PlayfabId()}});
}

void AnalyticsManager::LogAppEnd() {
  // The cast drops the fraction, and apptime is subtracted in the same unit: 754.8 s since
  // start-up with an apptime of 100 reports a duration of 654.
  const int64_t seconds = static_cast<int64_t>(engine::RealtimeSinceStartup());
  LogEvent("app_end", {{"duration", Int(seconds - LocalPrefsMgr::Instance().apptime.value)}});
}

void AnalyticsManager::LogScreenShow(const std::string& windowName, const std::string& step) {
  LogEvent("screen_show", {{"WindowID", windowName}, {"step", step}});
}

void AnalyticsManager::LogEventHttp(const std::string& text) { LogEmptyEvent("http"); }

void AnalyticsManager::LogTutorialBegin() { LogEmptyEvent("tutorial_begin"); }

void AnalyticsManager::LogTutorialStep(const std::string& id, const std::string& index) {
  LogEvent("tutorial_step", {{"id", id}, {"index", index}});
}

// One completion is reported three times: as a plain event, to the social service and for
// attribution. Each passes its own gate, so one copy can arrive without the others.
void AnalyticsManager::LogConversionTutorialComplete() {
  LogEmptyEvent("tutorial_complete");
  Social("fb_mobile_tutorial_completion", {});
  Attribution("af_tutorial_completion", {{"af_customer_user_id", PlayfabId()}});
}

// --- progress and conversions ---

void AnalyticsManager::LogLevelUp(int32_t level) {
  LogEvent("level_up", {{"level", Text(level)}});
  LogConversionLevelUp(level);
  Attribution("af_level_achieved", {{"af_level", Text(level)}});
}

void AnalyticsManager::LogConversionLevelUp(int32_t level) {
  // Levels other than 3, 5 and 10 leave before anything is logged. The level is part of the event
  // name, so adding one to this test creates a new event on the receiving side.
  if (level != 3 && level != 5 && level != 10) return;
  DebugLogger("{Conversion} levelup: " + std::to_string(level));
  LogEmptyEvent("level_up" + std::to_string(level));
  Social("fb_mobile_level_achieved", {{"fb_level", Text(level)}});
}

void AnalyticsManager::LogCompleteChapter(int32_t chapter) {
  // The chapter is part of the name: chapter 7 gives "complete_chapter7". The social and
  // attribution copies keep fixed event names and carry this text as a parameter instead.
  const std::string name = "complete_chapter" + std::to_string(chapter);
  LogEmptyEvent(name);
  Social("fb_mobile_achievement_unlocked", {{"fb_description", name}});
  Attribution("af_achievement_unlocked", {{"af_class", name}});
}

// Reports one purchase three ways. The transaction id goes with iap_done and with the attribution
// copy, so those two can be matched; the social copy has only amount and currency.
void AnalyticsManager::LogConversionInAppPurchase(double revenue, const std::string& currency,
                                                  const std::string& transactionId) {
  // The price goes in single precision, as the store reported it to the game.
  LogEvent("iap_done", {{"revenue", static_cast<double>(static_cast<float>(revenue))},
                        {"currency", currency},
                        {"id", transactionId}});
  // The amount is text made from the full double, not from the single-precision value above: a
  // price of 4.99 is "4.99" here, while iap_done carries about 4.98999977.
  Social("fb_mobile_purchase", {{"amount", Number(revenue)}, {"currency", currency}});
  Attribution("af_purchase", {{"af_revenue", Number(revenue)}, {"af_currency", currency}, {"af_order_id", transactionId}});
}

// Nothing is counted in these three methods. The threshold exists only in the event name, so the
// caller decides when it is reached, and a repeated call sends the event again.
void AnalyticsManager::LogConversionPlay4Times() { LogEmptyEvent("play_4_times"); }
void AnalyticsManager::LogConversionPlay5Times() { LogEmptyEvent("play_5_times"); }
void AnalyticsManager::LogConversionPlay20Minutes() { LogEmptyEvent("play_20_minutes"); }

void AnalyticsManager::LogClaimStage(int32_t id) { LogEvent("claim_stage", {{"id", Text(id)}}); }

// --- battle ---

void AnalyticsManager::LogGameStart(const std::string& source, int32_t chapter, const std::string& gear,
                                    const std::string& gearlv, const std::string& hero) {
  LogEvent("game_start",
           {{"BattleSource", source}, {"chapter", Text(chapter)}, {"gear", gear}, {"gearlv", gearlv}, {"hero", hero}});
}

void AnalyticsManager::LogGameEnd(int32_t survive_times, const std::string& source, const std::string& end_type,
                                  int32_t gold, int32_t equipment, int32_t end_stage, int32_t end_layer,
                                  int32_t newbest, int32_t exp, int32_t levelupcount, int32_t level,
                                  const std::string& gear, const std::string& gearlv, const std::string& hero) {
  DebugLogger("AnalyticsManager] GameEnd " + std::to_string(end_stage) + " " + std::to_string(end_layer));
  // The stage goes out under the key chapter. Chapter, layer and level are text, the tallies are
  // numbers: stage 3, layer 12 and 250 gold send "3", "12" and 250.
  LogEvent("game_end", {{"survive_times", Int(survive_times)},
                        {"BattleSource", source},
                        {"BattleEndType", end_type},
                        {"gold", Int(gold)},
                        {"equipment", Int(equipment)},
                        {"chapter", Text(end_stage)},
                        {"layer", Text(end_layer)},
                        {"newbest", Int(newbest)},
                        {"exp", Int(exp)},
                        {"levelupcount", Int(levelupcount)},
                        {"level", Text(level)},
                        {"gear", gear},
                        {"gearlv", gearlv},
                        {"hero", hero}});
}

void AnalyticsManager::LogDeadLayer(int32_t layer) { LogEvent("dead_layer", {{"layer", Text(layer)}}); }

void AnalyticsManager::LogEventRevival(const std::string& result, int32_t chapter, int32_t layer, int32_t diamond) {
  // Chapter and layer are text, as in game_end, so the two events can be grouped by the same
  // values; the diamonds stay a number.
  LogEvent("revival", {{"result", result}, {"chapter", Text(chapter)}, {"layer", Text(layer)}, {"diamond", Int(diamond)}});
}

void AnalyticsManager::LogLearnSkillGame(const std::string& mode, const std::string& type, const std::string& id) {
  LogEvent("game_learn_skill", {{"mode", mode}, {"type", type}, {"id", id}});
}

void AnalyticsManager::LogLearnSkillTower(const std::string& floor, const std::vector<int32_t>& skills) {
  std::string joined;
  // The separator goes before each id but the first: 101 and 205 become "101;205". An empty list
  // gives an empty text, and the event is still sent.
  for (size_t i = 0; i < skills.size(); ++i) joined += (i > 0 ? ";" : "") + std::to_string(skills[i]);
  LogEvent("tower_learn_skill", {{"floor", floor}, {"skill", joined}});
}

void AnalyticsManager::LogEventTower(const std::string& step, const std::string& result, int32_t floor) {
  LogEvent("tower", {{"step", step}, {"result", result}, {"floor", Text(floor)}});
}

void AnalyticsManager::LogEventEndless(const std::string& step, int32_t floor) {
  LogEvent("endless", {{"step", step}, {"floor", Text(floor)}});
}

void AnalyticsManager::LogEventDefense(const std::string& step, int32_t floor) {
  LogEvent("defense", {{"step", step}, {"floor", Text(floor)}});
}

void AnalyticsManager::LogEventBoss(const std::string& step, float bossHP) {
  // The cast selects the floating-point kind explicitly, since Value holds a double and not a
  // float.
  LogEvent("boss", {{"step", step}, {"bossHP", static_cast<double>(bossHP)}});
}

void AnalyticsManager::LogEventDualBoss(const std::string& step, float value, int32_t chapter) {
  DebugLogger("LogEventDualBoss step " + step + " bossHP " + Number(value) + " chapter " + std::to_string(chapter));
  // The chapter is a whole number in this event, while game_start, game_end and revival send it as
  // text. A query across them has to convert one side.
  LogEvent("dual_boss", {{"step", step}, {"floor", static_cast<double>(value)}, {"chapter", Int(chapter)}});
}

// --- cloud-save diagnostics ---

void AnalyticsManager::LogDataErrorEvent(const std::string& error) {
  LogEvent("data_error", {{"error", error}, {"playfabid", PlayfabId()}});
}

void AnalyticsManager::LogDebugSetUserData(int32_t level, int64_t gold, int64_t diamond, uint64_t version,
                                           int32_t success, const std::string& error) {
  // The version is unsigned 64-bit, which the int64_t kind cannot hold in full, so it goes as a
  // double. That is exact up to 9007199254740992 (2 to the power 53); above it, neighbouring
  // versions can come out equal.
  LogEvent("debug_setuserdata", {{"level", Int(level)},
                                 {"gold", gold},
                                 {"diamond", diamond},
                                 {"version", static_cast<double>(version)},
                                 {"success", Int(success)},
                                 {"error", error}});
}

// The arguments come in pairs, local first and then cloud, with the same type in each pair. The
// compiler cannot notice a swapped pair, so the order needs care at the call.
void AnalyticsManager::LogDebugUpdateToLocal(int32_t locallevel, int32_t cloudlevel, int64_t localgold,
                                             int64_t cloudgold, int64_t localdiamond, int64_t clouddiamond,
                                             uint64_t localversion, uint64_t cloudversion) {
  // The event lists the local side first and then the cloud side, so one record shows both states
  // together. Both versions go as doubles, as in debug_setuserdata.
  LogEvent("debug_updatetolocal", {{"locallevel", Int(locallevel)},
                                   {"localgold", localgold},
                                   {"localdiamond", localdiamond},
                                   {"localversion", static_cast<double>(localversion)},
                                   {"cloudlevel", Int(cloudlevel)},
                                   {"cloudgold", cloudgold},
                                   {"clouddiamond", clouddiamond},
                                   {"cloudversion", static_cast<double>(cloudversion)}});
}

// --- adverts, quests and events ---

void AnalyticsManager::LogEventAd(const std::string& source, const std::string& step, int32_t gold, int32_t diamond,
                                  const std::string& result, const std::string& reason) {
  LogEvent("ad", {{"ADSource", source}});
  // This method does more than report: each call also passes one WatchAds step to the quest data,
  // whether or not the event was sent. Removing or repeating a call therefore changes what the
  // quests see. Without a save or its quest part this step is skipped.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    if (QuestManager::QuestData* quests = save->mQuest()) quests->CheckQuest(QuestProp::WatchAds, 1);
  }
}

void AnalyticsManager::LogClaimQuestMission(int32_t missionid) {
  LogEvent("claim_quest_mission", {{"id", Text(missionid)}});
}
void AnalyticsManager::LogClaimQuestChest(int32_t chestid) { LogEvent("claim_quest_chest", {{"id", Text(chestid)}}); }
void AnalyticsManager::LogClaimAchievement(int32_t achievementid) {
  LogEvent("claim_achievement", {{"id", Text(achievementid)}});
}
void AnalyticsManager::LogClaimDailyLogin(int32_t day) { LogEvent("claim_daily_login", {{"day", Text(day)}}); }
void AnalyticsManager::LogLimitExchange(const std::string& id) { LogEvent("limit_exchange", {{"id", id}}); }
void AnalyticsManager::LogEndlessReward(const std::string& id) { LogEvent("endless_reward", {{"id", id}}); }

void AnalyticsManager::LogRecurringMilestone(int32_t id) {
  DebugLogger("recurring_milestone :: id " + std::to_string(id));
  LogEvent("recurring_milestone", {{"id", Int(id)}});
}

void AnalyticsManager::LogWheelMilestone(int32_t id) {
  DebugLogger("wheel_milestone :: id " + std::to_string(id));
  LogEvent("wheel_milestone", {{"id", Int(id)}});
}

namespace {
// The shared body of the three wheel events, which differ only in their name. The running total of
// spins goes under the key value, so the kind of draw has to be read from the event name.
void WheelDraw(const std::string& name, int32_t totalSpin, const std::string& result) {
  AnalyticsManager::DebugLogger(name + " :: value " + std::to_string(totalSpin) + " :: result " + result);
  AnalyticsManager::LogEvent(name, {{"value", int64_t{totalSpin}}, {"result", result}});
}
}  // namespace

void AnalyticsManager::LogWheelDraw1(int32_t totalSpin, const std::string& result) {
  WheelDraw("wheel_draw1", totalSpin, result);
}
void AnalyticsManager::LogWheelDraw5(int32_t totalSpin, const std::string& result) {
  WheelDraw("wheel_draw5", totalSpin, result);
}
void AnalyticsManager::LogWheelDrawFree(int32_t totalSpin, const std::string& result) {
  WheelDraw("wheel_draw_free", totalSpin, result);
}

void AnalyticsManager::LogRemotePushData(const std::string& type, const std::string& offerId,
                                         const std::string& duration, const std::string& rewards,
                                         const std::string& text, const std::string& title) {
  // The keys are sent exactly as spelt, capitals included, and all six values are text. The
  // duration is passed on as received, without being parsed.
  LogEvent("remote_push_data", {{"Type", type},
                                {"OfferID", offerId},
                                {"Duration", duration},
                                {"Rewards", rewards},
                                {"Text", text},
                                {"Title", title}});
}

// --- economy, shop and purchases ---

void AnalyticsManager::LogEarnVirtualCurrency(const std::string& name, int64_t value, const std::string& context) {
  // Has the same three parameters as spend_virtual_currency below; the event name alone tells
  // income from spending. The value is already int64_t, so large balances are not cut down.
  LogEvent("earn_virtual_currency", {{"name", name}, {"value", value}, {"context", context}});
}

void AnalyticsManager::LogSpendVirtualCurrency(const std::string& name, int64_t value, const std::string& context) {
  LogEvent("spend_virtual_currency", {{"name", name}, {"value", value}, {"context", context}});
}

void AnalyticsManager::LogEarnFragment(const std::string& id, int64_t count) {
  LogEvent("earn_fragment", {{"id", id}, {"count", count}});
}

int32_t AnalyticsManager::GetBeforePurchaseHour() { return SdkChores::GetBeforePurchaseHour(); }

void AnalyticsManager::LogEventShop(const std::string& purchase, int32_t gold, int32_t diamond, int32_t equipment,
                                    int32_t continue_count) {
  // The hours are fetched while the event is being built, so they belong to this call. They and
  // the amounts go as numbers, which lets them be summed or averaged.
  LogEvent("shop", {{"beforePurchaseHour", Int(GetBeforePurchaseHour())},
                    {"purchase", purchase},
                    {"gold", Int(gold)},
                    {"diamond", Int(diamond)},
                    {"equipment", Int(equipment)},
                    {"continue_count", Int(continue_count)}});
}

void AnalyticsManager::LogEventIap(const std::string& step, const std::string& source, const std::string& product,
                                   const std::string& result, const std::string& reason) {
  LogEvent("iap", {{"step", step}, {"ShopOpenSource", source}, {"product", product}, {"result", result}, {"reason", reason}});
}

void AnalyticsManager::LogFirstPurchase(const std::string& id) {
  LocalSave* save = LocalSave::InstanceIfExists();
  // The layer is the total of cleared stages. It is "0" when the save or its stage part is
  // missing, so that case looks the same as a player who has cleared nothing.
  const int64_t layer = save != nullptr && save->mStage() != nullptr ? save->mStage()->TotalStageCleared : 0;
  LogEvent("first_purchase", {{"id", id}, {"layer", Text(layer)}, {"playfabid", PlayfabId()}});
}

void AnalyticsManager::LogEventExchange(const std::string& source, int32_t gold, int32_t diamond) {
  LogEvent("exchange", {{"CoinExchangeSource", source}, {"gold", Int(gold)}, {"diamond", Int(diamond)}});
}

void AnalyticsManager::LogEventStrength(const std::string& step, const std::string& source, const std::string& result,
                                        const std::string& reason, int32_t diamond) {
  LogEvent("energy",
           {{"step", step}, {"KeyBuySource", source}, {"result", result}, {"reason", reason}, {"diamond", Int(diamond)}});
}

// The five offer events from here to battle_pass share one shape, a step and the pack id as text,
// and differ only in the event name.
void AnalyticsManager::LogDailyDeal(const std::string& step, int32_t packid) {
  LogEvent("daily_deal", {{"step", step}, {"id", Text(packid)}});
}
void AnalyticsManager::LogWeeklyDeal(const std::string& step, int32_t packid) {
  LogEvent("weekly_deal", {{"step", step}, {"id", Text(packid)}});
}
void AnalyticsManager::LogSpecialOffer(const std::string& step, int32_t packid) {
  LogEvent("special_offer", {{"step", step}, {"id", Text(packid)}});
}
void AnalyticsManager::LogLimitTimeOffer(const std::string& step, int32_t packid) {
  LogEvent("limit_time_offer", {{"step", step}, {"id", Text(packid)}});
}
void AnalyticsManager::LogBattlePass(const std::string& step, int32_t packid) {
  LogEvent("battle_pass", {{"step", step}, {"id", Text(packid)}});
}

void AnalyticsManager::LogPersonalOffer(const std::string& step, const std::string& id, const std::string& select) {
  DebugLogger("LogPersonalOffer step " + step + " id " + id + " select " + select);
  LogEvent("personal_offer", {{"step", step}, {"id", id}, {"select", select}});
}

void AnalyticsManager::LogDailyShop(const std::string& step, const std::string& id, int32_t count) {
  DebugLogger("LogDailyShop step " + step + " id " + id + " count " + std::to_string(count));
  LogEvent("shop_daily", {{"step", step}, {"id", id}, {"count", Int(count)}});
}

void AnalyticsManager::LogGrowthFunding(const std::string& chapter, const std::string& type) {
  LogEvent("funding_growth", {{"chapter", chapter}, {"type", type}});
}

void AnalyticsManager::LogShardFunding(const std::string& step, const std::string& level, const std::string& id) {
  LogEvent("funding_shard", {{"step", step}, {"level", level}, {"id", id}});
}

void AnalyticsManager::LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1,
                                         int32_t equipment2, int32_t equipment3, int32_t gold, int32_t diamond,
                                         const std::string& result, const std::string& reason) {
  // The item ids are text and the amounts are numbers. All three equipment parameters are sent
  // each time, so a slot without an item shows whatever number the caller passed for it.
  LogEvent("black_shop", {{"step", step},
                          {"shoptype", Int(shoptype)},
                          {"id", Text(id)},
                          {"equipment1", Text(equipment1)},
                          {"equipment2", Text(equipment2)},
                          {"equipment3", Text(equipment3)},
                          {"gold", Int(gold)},
                          {"diamond", Int(diamond)},
                          {"result", result},
                          {"reason", reason}});
}

namespace {
// One body for both idle-reward events keeps their parameters identical, so normal and fast claims
// can be compared field by field. A field added here appears in both.
void Harvest(const char* name, const std::string& step, const std::string& result, const std::string& reason,
             int32_t gold, int32_t exp, int32_t scroll, int32_t soulstone) {
  AnalyticsManager::LogEvent(name, {{"step", step},
                                    {"result", result},
                                    {"reason", reason},
                                    {"gold", int64_t{gold}},
                                    {"exp", int64_t{exp}},
                                    {"scroll", int64_t{scroll}},
                                    {"soulstone", int64_t{soulstone}}});
}
}  // namespace

void AnalyticsManager::LogEventHarvest(const std::string& step, const std::string& result, const std::string& reason,
                                       int32_t gold, int32_t exp, int32_t scroll, int32_t soulstone) {
  // The event is called afk_reward on the receiving side, and the fast variant below fast_reward;
  // neither contains the word harvest.
  Harvest("afk_reward", step, result, reason, gold, exp, scroll, soulstone);
}

void AnalyticsManager::LogEventHarvestFast(const std::string& step, const std::string& result,
                                           const std::string& reason, int32_t gold, int32_t exp, int32_t scroll,
                                           int32_t soulstone) {
  Harvest("fast_reward", step, result, reason, gold, exp, scroll, soulstone);
}

void AnalyticsManager::LogEventAdImpression(const ImpressionData& impression) {
  // The value is text here: revenue of 0.0125 gives "0.0125", and an impression without revenue
  // gives an empty text. That keeps an unknown revenue apart from a real zero.
  LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                             {"ad_source", impression.adNetwork},
                             {"ad_unit_name", impression.adUnit},
                             {"ad_format", impression.instanceName},
                             {"currency", std::string("USD")},
                             {"value", impression.hasRevenue ? Number(impression.revenue) : std::string()}});
  // The attribution copy carries the revenue as a number, so it can be summed, and uses 0.0 when
  // none is known. Only the event above tells unknown from zero.
  Attribution("ad_revenue", {{"network", impression.adNetwork},
                             {"mediation", std::string(kAdPlatform)},
                             {"revenue", impression.hasRevenue ? impression.revenue : 0.0},
                             {"currency", std::string("USD")}});
}

// --- equipment, heroes, artifacts, talents ---

void AnalyticsManager::LogEventEquipment(const std::string& step, int32_t equipment, int32_t count,
                                         int32_t target_level, const std::string& source, int64_t gold) {
  // The equipment id is a whole number in this event, while fuse and dismantle send it as text.
  // The gold is already int64_t and needs no widening.
  LogEvent("equipment", {{"step", step},
                         {"equipment", Int(equipment)},
                         {"count", Int(count)},
                         {"target_level", Int(target_level)},
                         {"EquipSource", source},
                         {"gold", gold}});
}

void AnalyticsManager::LogEventFuse(const std::string& step, int32_t equipment, const std::string& result,
                                    const std::string& reason) {
  LogEvent("fuse", {{"step", step}, {"equipment", Text(equipment)}});
}

void AnalyticsManager::LogEventDismantle(const std::string& equipment) {
  LogEvent("dismantle", {{"equipment", equipment}});
}

void AnalyticsManager::LogEventArtifact(const std::string& step, const std::string& id, const std::string& hero) {
  LogEvent("artifact", {{"step", step}, {"id", id}, {"hero", hero}});
}

void AnalyticsManager::LogEventBuyHero(const std::string& step, int32_t id) {
  LogEvent("buy_hero", {{"step", step}, {"id", Text(id)}});
}

void AnalyticsManager::LogEventTryHero(int32_t id) { LogEvent("try_hero", {{"id", Text(id)}}); }

void AnalyticsManager::LogEventTalent(const std::string& step, int32_t talent, int32_t target_level, int32_t gold) {
  // The target level is a number here, unlike the level in level_up, which is text.
  LogEvent("talent", {{"step", step}, {"talent", Int(talent)}, {"target_level", Int(target_level)}, {"gold", Int(gold)}});
}
