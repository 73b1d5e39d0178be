#include "src/screens/main/BattlePageThin.h"

#include "engine/base/Log.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"

void BattlePageThin::Quest_CheckQuest(int32_t prop, int32_t value) {
  if (QuestManager::QuestData* quest = LocalSave::Instance()->mQuest()) quest->CheckQuest(static_cast<QuestProp>(prop), value);
}

void BattlePageThin::LogLevelUp(int32_t level) { engine::Log::Info("analytics level_up level=" + std::to_string(level)); }

void BattlePageThin::LogConversionPlay4Times() { engine::Log::Info("analytics play_4_times"); }

void BattlePageThin::LogConversionPlay5Times() { engine::Log::Info("analytics play_5_times"); }

void BattlePageThin::LogEventStrength(const std::string& step, int32_t source, const std::string& result,
                                      const std::string& reason, int64_t gems) {
  engine::Log::Info("analytics energy step=" + step + " source=" + std::to_string(source) + " result=" + result +
                    " reason=" + reason + " gems=" + std::to_string(gems));
}

void BattlePageThin::LogEventAd(const std::string& source, const std::string& step, const std::string& result) {
  engine::Log::Info("analytics ad ADSource=" + source + " step=" + step + " result=" + result);
}
