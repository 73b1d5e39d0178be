// What the battle page and its windows read of the shop, offer, pass and event records and
// report to analytics, in thin form until those subsystems are built. Each member carries the real
// name it stands for; every record answers "nothing to show" (0 or false) and every report goes to the
// analytics catalogue. The subsystems that build the real operations replace the calls and this file.
#pragma once
#include <cstdint>
#include <string>

class BattlePageThin {
 public:
  // QuestManager.QuestData.CheckQuest(prop, value) for the energy window, which names the action by its
  // number: handed to the quest record.
  static void Quest_CheckQuest(int32_t prop, int32_t value);
  // AnalyticsManager.LogLevelUp / LogConversionPlay4Times / LogConversionPlay5Times / LogEventStrength
  // / LogEventAd
  static void LogLevelUp(int32_t level);
  static void LogConversionPlay4Times();
  static void LogConversionPlay5Times();
  static void LogEventStrength(const std::string& step, int32_t source, const std::string& result,
                               const std::string& reason, int64_t gems);
  static void LogEventAd(const std::string& source, const std::string& step, const std::string& result);
};
