#include "src/save/StandInRecords.h"

#include <string>

#include "engine/base/Log.h"

void AchievementManager::AchievementData::CheckAchievement(achievementProp prop, int64_t value) {
  engine::Log::Info("achievement " + std::to_string(static_cast<int32_t>(prop)) + " " + std::to_string(value));
}

void QuestManager::QuestData::CheckQuest(QuestProp prop, int64_t amount) {
  engine::Log::Info("quest " + std::to_string(static_cast<int32_t>(prop)) + " " + std::to_string(amount));
}

void RecurringEventData::AddScore(int32_t points) { engine::Log::Info("season points " + std::to_string(points)); }

void DailyMissionData::UpdateEntry(int32_t dailyID, int32_t value) {
  for (DailyMissionOne& mission : ListMission) {
    if (mission.DailyID != dailyID) continue;
    mission.Entry += value;
    Refresh();
    return;
  }
}
