/*
 * Builds four weighted pools from the skill tables and draws ids from them by walking down the
 * weights. A draw leaves the pool as it was, so a caller that wants the id gone follows it with
 * RemoveID, and Release brings removed ids back by refilling.
 */
#include "src/battle/skill/GameFormManager.h"

#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"

// Appends to whatever the pools hold, so Release clears the map first; otherwise rows would be
// listed twice and RemoveID, which erases one entry, would leave the copy in play.
void GameFormManager::Init() {
  LocalModelManager& tables = LocalModelManager::Instance();
  std::vector<WeightData>& angel = weightList[AngelSkill];
  std::vector<WeightData>& demon = weightList[DemonSkill];
  std::vector<WeightData>& wheel = weightList[GameTurntable];
  std::vector<WeightData>& magician = weightList[MagicianSkill];
  for (const SkillAngel& row : tables.SkillAngelModel().GetAllBeans()) angel.push_back({row.EventID, row.Weight});
  for (const SkillDemon& row : tables.SkillDemonModel().GetAllBeans()) demon.push_back({row.EventID, row.Weight});
  for (const SkillWheel& row : tables.SkillWheelModel().GetAllBeans()) wheel.push_back({row.EventID, row.Weight});
  for (const SkillMagician& row : tables.SkillMagicianModel().GetAllBeans()) magician.push_back({row.SkillID, row.Weight});
}

int32_t GameFormManager::GetSum(const std::vector<WeightData>& list) {
  int32_t sum = 0;
  for (const WeightData& d : list) sum += d.Weight > 0 ? d.Weight : 0;
  return sum;
}

int32_t GameFormManager::GetRandomID(const std::string& name) {
  auto it = weightList.find(name);
  if (it == weightList.end()) {
    SdkManager::Bugly_Report("GameFormManager", "no pool " + name);
    return 0;
  }
  const std::vector<WeightData>& list = it->second;
  if (list.empty()) return 0;
  const int32_t sum = GetSum(list);
  // With weights 10, 0 and 30 the sum is 40: a roll of 15 fails against 10, becomes 5, fails
  // against 0 and falls under 30, so the third entry wins.
  int32_t r = sum > 0 ? GameLogic::Random(0, sum) : 0;
  for (const WeightData& d : list) {
    const int32_t w = d.Weight > 0 ? d.Weight : 0;
    if (r < w) return d.EventID;
    r -= w;
  }
  // Reached when no weight is positive: r is then 0, no entry can exceed it, and the first one is
  // the answer.
  return list.front().EventID;
}

void GameFormManager::RemoveID(const std::string& name, int32_t EventID) {
  auto it = weightList.find(name);
  if (it == weightList.end()) return;
  for (auto e = it->second.begin(); e != it->second.end(); ++e) {
    if (e->EventID != EventID) continue;
    it->second.erase(e);
    return;
  }
}

void GameFormManager::Release() {
  weightList.clear();
  Init();
}
