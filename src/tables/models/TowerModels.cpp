/*
 * Copies the records of the three tower tables into bean lists and, on request, turns a pool's
 * item texts into weighted skills. Each model fills itself once: the Init without arguments
 * fetches the loaded table and passes it to the other, which splits the text columns and then sets
 * _init. Pool items stay texts in the list, so GetListSkillById parses them through ConvertSkill
 * at each call.
 */
#include "src/tables/models/TowerModels.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableStrings.h"

void TowerModel::Init() {
  // When the table is not loaded nothing is filled and _init stays false, so a later call can
  // still do the work.
  if (const ConfigTower* table = ConfigManager::Instance().configTower.get()) Init(*table);
}

void TowerModel::Init(const ConfigTower& table) {
  // A second pass would append each row to mList again.
  if (_init) return;
  for (const ConfigTowerRecord& r : table.GetAllConfig()) {
    Tower& row = mList.emplace_back();
    row.ID = r.ID;
    row.Pic = r.Pic;
    row.GameType = r.GameType;
    row.GameArgs = ToInts(SplitNonEmpty(r.GameArgs, ';'), "ConfigTower", "GameArgs");
    row.StyleSequence = r.StyleSequence;
    row.OpenCondition = r.OpenCondition;
    row.SkillPool = r.SkillPool;
    row.Event = ToInts(SplitNonEmpty(r.Event, ';'), "ConfigTower", "Event");
    row.SkillNum = r.SkillNum;
    row.Monster = ToInts(SplitList(r.Monster, ';'), "ConfigTower", "Monster");
    row.Reward = SplitNonEmpty(TrimQuotes(r.Reward), ';');
    row.TimeReward = r.TimeReward;
    row.Attributes = SplitNonEmpty(r.Attributes, ';');
    row.MapAttributes = SplitNonEmpty(r.MapAttributes, ';');
    row.RoomIDs = r.RoomIDs;
    row.StandardDefence = r.StandardDefence;
    row.IfRevival = r.IfRevival;
  }
  _init = true;
}

void TowerEventModel::Init() {
  if (const ConfigTowerEvent* table = ConfigManager::Instance().configTowerEvent.get()) Init(*table);
}

void TowerEventModel::Init(const ConfigTowerEvent& table) {
  if (_init) return;
  for (const ConfigTowerEventRecord& r : table.GetAllConfig()) mList.push_back(TowerEvent{r.ID, r.Icon, r.Args});
  _init = true;
}

void TowerSkillPoolModel::Init() {
  if (const ConfigTowerSkillPool* table = ConfigManager::Instance().configTowerSkillPool.get()) Init(*table);
}

void TowerSkillPoolModel::Init(const ConfigTowerSkillPool& table) {
  if (_init) return;
  for (const ConfigTowerSkillPoolRecord& r : table.GetAllConfig()) mList.push_back(TowerSkillPool{r.ID, SplitList(TrimQuotes(r.Skill), ';')});
  _init = true;
}

::Skill TowerSkillPoolModel::ConvertSkill(const std::string& item) {
  // "12,300" gives SkillID 12 and Weight 300. UnlockStage keeps its default 0, as the item has no
  // part for it.
  const std::vector<std::string> parts = SplitText(item, ',');
  ::Skill skill;
  skill.SkillID = ToInt(parts[0], "ConfigTowerSkillPool", "Skill");
  // A missing weight is passed on as an empty text, so it takes the same path through ToInt as a
  // weight that does not read.
  skill.Weight = parts.size() > 1 ? ToInt(parts[1], "ConfigTowerSkillPool", "Skill") : ToInt("", "ConfigTowerSkillPool", "Skill");
  return skill;
}

std::vector<::Skill> TowerSkillPoolModel::GetListSkillById(int32_t id) const {
  std::vector<::Skill> skills;
  const TowerSkillPool* pool = GetBeanById(id);
  if (pool == nullptr) {
    SdkManager::Bugly_Report("ConfigTowerSkillPool", "pool " + engine::Culture::ToString(id) + " has no row");
    return skills;
  }
  for (const std::string& item : pool->Skill) {
    const ::Skill skill = ConvertSkill(item);
    // Only the id decides: "0,50" is dropped, while "12,0" stays in the list with weight 0.
    if (skill.SkillID != 0) skills.push_back(skill);
  }
  return skills;
}
