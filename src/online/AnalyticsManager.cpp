#include "src/online/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/platform/AnalyticsSink.h"
#include "src/online/FirebaseManager.h"

namespace {

using P = engine::AnalyticsSink::Parameter;

// The analytics service takes an event only while its start reported it ready; nothing is queued.
void Sink(const std::string& event, const std::vector<P>& parameters) {
  if (FirebaseManager::IsAvalable) engine::AnalyticsSink::LogEvent(event, parameters);
}

void LogCurrency(const char* event, const std::string& name, int64_t amount, const std::string& context) {
  engine::Log::Info(std::string("analytics ") + event + " name=" + name + " value=" + std::to_string(amount) +
                    " context=" + context);
  Sink(event, {{"name", name}, {"value", amount}, {"context", context}});
}

}  // namespace

void AnalyticsManager::LogEarnVirtualCurrency(const std::string& name, int64_t amount, const std::string& context) {
  LogCurrency("earn_virtual_currency", name, amount, context);
}

void AnalyticsManager::LogSpendVirtualCurrency(const std::string& name, int64_t amount, const std::string& context) {
  LogCurrency("spend_virtual_currency", name, amount, context);
}

void AnalyticsManager::LogCompleteChapter(int32_t chapter) {
  engine::Log::Info("analytics complete_chapter" + std::to_string(chapter));
  Sink("complete_chapter", {{"chapter", int64_t{chapter}}});
}

void AnalyticsManager::LogClaimQuestMission(int32_t questId) {
  engine::Log::Info("analytics claim_quest id=" + std::to_string(questId));
}

void AnalyticsManager::LogClaimQuestChest(int32_t chest) {
  engine::Log::Info("analytics claim_quest_chest chest=" + std::to_string(chest));
}

void AnalyticsManager::LogClaimAchievement(int32_t achievementId) {
  engine::Log::Info("analytics claim_achievement id=" + std::to_string(achievementId));
}

void AnalyticsManager::LogClaimDailyLogin(int32_t day) {
  engine::Log::Info("analytics claim_daily_login day=" + std::to_string(day));
}

void AnalyticsManager::LogPersonalOffer(const std::string& step, int32_t id, int32_t select) {
  engine::Log::Info("analytics personal_offer step=" + step + " id=" + std::to_string(id) + " select=" + std::to_string(select));
  Sink("personal_offer", {{"step", step}, {"id", std::to_string(id)}, {"select", std::to_string(select)}});
}

void AnalyticsManager::LogEarnFragment(const std::string& name, int64_t count) {
  engine::Log::Info("analytics earn_fragment name=" + name + " count=" + std::to_string(count));
  Sink("earn_fragment", {{"name", name}, {"count", count}});
}

void AnalyticsManager::LogEventArtifact(const std::string& step, const std::string& id, const std::string& detail) {
  engine::Log::Info("analytics artifact step=" + step + " id=" + id + " detail=" + detail);
  Sink("artifact", {{"step", step}, {"id", id}, {"detail", detail}});
}

void AnalyticsManager::LogAppStart(const std::string& reason, const std::string& localVersion,
                                   const std::string& cloudVersion, const std::string& playfabid) {
  engine::Log::Info("analytics app_start reason=" + reason + " localVersion=" + localVersion +
                    " cloudVersion=" + cloudVersion + " playfabid=" + playfabid);
  Sink("app_start",
       {{"reason", reason}, {"localVersion", localVersion}, {"cloudVersion", cloudVersion}, {"playfabid", playfabid}});
}

void AnalyticsManager::LogAppEnd() {
  engine::Log::Info("analytics app_end");
  Sink("app_end", {});
}

void AnalyticsManager::LogConversionPlay20Minutes() {
  engine::Log::Info("analytics play_20_minutes");
  Sink("play_20_minutes", {});
}

void AnalyticsManager::LogTutorialBegin() {
  engine::Log::Info("analytics tutorial_begin");
  Sink("tutorial_begin", {});
}

void AnalyticsManager::LogTutorialStep(const std::string& id, const std::string& index) {
  engine::Log::Info("analytics tutorial_step id=" + id + " index=" + index);
  Sink("tutorial_step", {{"id", id}, {"index", index}});
}

void AnalyticsManager::LogConversionTutorialComplete() {
  engine::Log::Info("analytics tutorial_complete");
  Sink("tutorial_complete", {});
}

void AnalyticsManager::LogDeadLayer(int32_t layer) {
  engine::Log::Info("analytics dead_layer layer=" + std::to_string(layer));
  Sink("dead_layer", {{"layer", int64_t{layer}}});
}

void AnalyticsManager::LogRemotePushData(const std::string& type, const std::string& offerId,
                                         const std::string& duration, const std::string& rewards,
                                         const std::string& text, const std::string& title) {
  engine::Log::Info("analytics remote_push_data Type=" + type + " OfferID=" + offerId + " Duration=" + duration +
                    " Rewards=" + rewards + " Text=" + text + " Title=" + title);
  Sink("remote_push_data", {{"Type", type},
                            {"OfferID", offerId},
                            {"Duration", duration},
                            {"Rewards", rewards},
                            {"Text", text},
                            {"Title", title}});
}

void AnalyticsManager::LogDataErrorEvent(const std::string& error) {
  engine::Log::Info("analytics data_error error=" + error);
  Sink("data_error", {{"error", error}});
}

void AnalyticsManager::LogDebugSetUserData(int32_t level, int64_t gold, int64_t diamond, uint64_t version,
                                           int32_t success, const std::string& error) {
  engine::Log::Info("analytics debug_setuserdata level=" + std::to_string(level) + " gold=" + std::to_string(gold) +
                    " diamond=" + std::to_string(diamond) + " version=" + std::to_string(version) +
                    " success=" + std::to_string(success) + " error=" + error);
  // The version is unsigned 64-bit: it goes as its decimal text, which no signed kind could misread.
  Sink("debug_setuserdata", {{"level", int64_t{level}},
                             {"gold", gold},
                             {"diamond", diamond},
                             {"version", std::to_string(version)},
                             {"success", int64_t{success}},
                             {"error", error}});
}

void AnalyticsManager::LogDebugUpdateToLocal(int32_t locallevel, int32_t cloudlevel, int64_t localgold,
                                             int64_t cloudgold, int64_t localdiamond, int64_t clouddiamond,
                                             uint64_t localversion, uint64_t cloudversion) {
  engine::Log::Info("analytics debug_updatetolocal locallevel=" + std::to_string(locallevel) +
                    " cloudlevel=" + std::to_string(cloudlevel) + " localgold=" + std::to_string(localgold) +
                    " cloudgold=" + std::to_string(cloudgold) + " localdiamond=" + std::to_string(localdiamond) +
                    " clouddiamond=" + std::to_string(clouddiamond) + " localversion=" + std::to_string(localversion) +
                    " cloudversion=" + std::to_string(cloudversion));
  Sink("debug_updatetolocal", {{"locallevel", int64_t{locallevel}},
                               {"cloudlevel", int64_t{cloudlevel}},
                               {"localgold", localgold},
                               {"cloudgold", cloudgold},
                               {"localdiamond", localdiamond},
                               {"clouddiamond", clouddiamond},
                               {"localversion", std::to_string(localversion)},
                               {"cloudversion", std::to_string(cloudversion)}});
}

void AnalyticsManager::LogEventEquipment(const std::string& step, int32_t equipId, int32_t count, int32_t targetLevel,
                                         const std::string& source, int64_t gold) {
  engine::Log::Info("analytics equipment step=" + step + " equipment=" + std::to_string(equipId) + " count=" +
                    std::to_string(count) + " target_level=" + std::to_string(targetLevel) + " EquipSource=" + source +
                    " gold=" + std::to_string(gold));
  Sink("equipment", {{"step", step},
                     {"equipment", int64_t{equipId}},
                     {"count", int64_t{count}},
                     {"target_level", int64_t{targetLevel}},
                     {"EquipSource", source},
                     {"gold", gold}});
}

void AnalyticsManager::LogEventFuse(const std::string& step, int32_t equipId, const std::string& result,
                                    const std::string& reason) {
  engine::Log::Info("analytics fuse step=" + step + " equipment=" + std::to_string(equipId) + " result=" + result +
                    " reason=" + reason);
  Sink("fuse", {{"step", step}, {"equipment", std::to_string(equipId)}});
}

void AnalyticsManager::LogEventDismantle(const std::string& equipId) {
  engine::Log::Info("analytics dismantle equipment=" + equipId);
  Sink("dismantle", {{"equipment", equipId}});
}

void AnalyticsManager::LogEventBuyHero(const std::string& step, int32_t id) {
  engine::Log::Info("analytics buy_hero step=" + step + " id=" + std::to_string(id));
  Sink("buy_hero", {{"step", step}, {"id", std::to_string(id)}});
}

void AnalyticsManager::LogEventTryHero(int32_t heroId) {
  engine::Log::Info("analytics try_hero id=" + std::to_string(heroId));
  Sink("try_hero", {{"id", std::to_string(heroId)}});
}

void AnalyticsManager::LogEventTalent(const std::string& step, int32_t talent, int32_t targetLevel, int64_t gold) {
  engine::Log::Info("analytics talent step=" + step + " talent=" + std::to_string(talent) +
                    " target_level=" + std::to_string(targetLevel) + " gold=" + std::to_string(gold));
  Sink("talent", {{"step", step}, {"talent", static_cast<int64_t>(talent)}, {"target_level", static_cast<int64_t>(targetLevel)}, {"gold", gold}});
}
