#include "src/screens/main/BattlePageThin.h"

#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"

void BattlePageThin::Quest_CheckQuest(int32_t prop, int32_t value) {
  if (QuestManager::QuestData* quest = LocalSave::Instance()->mQuest()) quest->CheckQuest(static_cast<QuestProp>(prop), value);
}

void BattlePageThin::LogLevelUp(int32_t level) { AnalyticsManager::LogLevelUp(level); }

void BattlePageThin::LogConversionPlay4Times() { AnalyticsManager::LogConversionPlay4Times(); }

void BattlePageThin::LogConversionPlay5Times() { AnalyticsManager::LogConversionPlay5Times(); }

void BattlePageThin::LogEventStrength(const std::string& step, int32_t source, const std::string& result,
                                      const std::string& reason, int64_t gems) {
  // The key-buy window's sources by number.
  static const char* const kSources[] = {"EMAIN_BATTLE", "ECURRENCY", "EDAILY_MISSION"};
  const std::string name = source >= 0 && source < 3 ? kSources[source] : std::to_string(source);
  AnalyticsManager::LogEventStrength(step, name, result, reason, static_cast<int32_t>(gems));
}

void BattlePageThin::LogEventAd(const std::string& source, const std::string& step, const std::string& result) {
  AnalyticsManager::LogEventAd(source, step, 0, 0, result, "");
}
