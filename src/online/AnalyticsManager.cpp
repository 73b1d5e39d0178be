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
