// The entity root's skills in their five collections, the debuffs its shots carry, the chain thunder
// and the map-drop goods it applies to itself.
#include "engine/scene/Transform.h"
#include "src/battle/entity/EntityBase.h"

#include <algorithm>

#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityAttachSettings.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/skill/SkillBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/SkillModels.h"

namespace {

// A new skill of the id installed on entity; none (and nothing installed) without a SkillBattle row.
std::unique_ptr<SkillBase> Install(EntityBase* entity, int32_t skillId, const SkillArgs& args) {
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skillId);
  if (row == nullptr) return nullptr;
  auto skill = std::make_unique<SkillBase>();
  // The skill runs its own install while it is still in none of the entity's collections, because
  // the caller stores it only after this function returns.
  skill->Install(entity, row, args);
  return skill;
}

}  // namespace

// --- Skills ---

void EntityBase::AddSkill(int32_t skillId, const SkillArgs& args) {
  // The skill is installed before the save hears of it, and only the hero's skills are reported
  // there.
  AddSkillInternal(skillId, args);
  if (!IsSelf()) return;
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateSkill(skillId);
}

// Learned skills are unique by id: adding one that is already held changes nothing. The map sorts
// by id, so skillidList is what keeps the order of learning. Adding 30 and then 10 leaves the list
// as 30, 10, while the map walks 10, 30.
void EntityBase::AddSkillInternal(int32_t skillId, const SkillArgs& args) {
  if (skillsList.count(skillId) > 0) return;
  std::unique_ptr<SkillBase> skill = Install(this, skillId, args);
  if (skill == nullptr) return;
  skillsList[skillId] = std::move(skill);
  skillidList.push_back(skillId);
}

// Goes past AddSkill on purpose of effect: the skill is installed with default arguments and
// nothing is written to the save.
void EntityBase::BattleInInitSkill(int32_t skillId) { AddSkillInternal(skillId, {}); }

// Also one skill per id, but the id stays out of skillidList, and RemoveSkill does not look in
// this map. A skill added here stays until UnInstallAllSkills.
void EntityBase::AddSkillAuto(int32_t skillId, const SkillArgs& args) {
  if (skillsAutoList.count(skillId) > 0) return;
  if (std::unique_ptr<SkillBase> skill = Install(this, skillId, args)) skillsAutoList[skillId] = std::move(skill);
}

// There is no check for duplicates, so adding the same id twice installs two separate skills.
void EntityBase::AddSkillAttribute(int32_t skillId, const SkillArgs& args) {
  if (std::unique_ptr<SkillBase> skill = Install(this, skillId, args)) skillsAttributeList.push_back(std::move(skill));
}

// Repeated ids stack here as well: each call installs one more copy with its own arguments.
void EntityBase::AddSkillOverLying(int32_t skillId, const SkillArgs& args) {
  if (std::unique_ptr<SkillBase> skill = Install(this, skillId, args)) skillsOverlyingList.push_back(std::move(skill));
}

void EntityBase::AddSkillBaby(int32_t skillId, const SkillArgs& args) { AddSkillOverLying(skillId, args); }

// Stacks like AddSkillOverLying but also lists the id in skillidList, which can therefore hold the
// same id more than once.
void EntityBase::AddSkillTest(int32_t skillId) {
  std::unique_ptr<SkillBase> skill = Install(this, skillId, {});
  if (skill == nullptr) return;
  skillsOverlyingList.push_back(std::move(skill));
  skillidList.push_back(skillId);
}

void EntityBase::RemoveSkill(int32_t skillId) {
  auto it = skillsList.find(skillId);
  if (it == skillsList.end()) return;
  // Out of the map first: an uninstall that reaches back into the collections finds it gone.
  std::unique_ptr<SkillBase> skill = std::move(it->second);
  skillsList.erase(it);
  // Erases the first match only, since the id may be listed again through AddSkillTest.
  auto id = std::find(skillidList.begin(), skillidList.end(), skillId);
  if (id != skillidList.end()) skillidList.erase(id);
  if (skill != nullptr) skill->Uninstall();
}

void EntityBase::UnInstallAllSkills() {
  // Taken out whole before any uninstall runs, so a skill's teardown never walks a changing collection.
  std::map<int32_t, std::unique_ptr<SkillBase>> learned = std::move(skillsList);
  std::map<int32_t, std::unique_ptr<SkillBase>> automatic = std::move(skillsAutoList);
  std::vector<std::unique_ptr<SkillBase>> overlying = std::move(skillsOverlyingList);
  std::vector<std::unique_ptr<SkillBase>> attribute = std::move(skillsAttributeList);
  // A container that was moved from is valid but its content is unspecified, so each one is
  // cleared to make sure it is empty.
  skillsList.clear();
  skillsAutoList.clear();
  skillsOverlyingList.clear();
  skillsAttributeList.clear();
  skillidList.clear();
  // Learned and automatic skills go in ascending id order, the two vectors in the order of adding.
  // The skill objects themselves are freed only when the locals go out of scope, after the last
  // uninstall.
  for (auto& [id, skill] : learned) skill->Uninstall();
  for (auto& [id, skill] : automatic) skill->Uninstall();
  for (auto& skill : overlying) skill->Uninstall();
  for (auto& skill : attribute) skill->Uninstall();
}

// --- Debuffs ---

void EntityBase::AddDebuff(int32_t id) { DebuffList->push_back(id); }

// Takes away one entry, so each removal undoes one AddDebuff: an id added twice is still carried
// once afterwards. An unknown id is ignored.
void EntityBase::RemoveDebuff(int32_t id) {
  auto it = std::find(DebuffList->begin(), DebuffList->end(), id);
  if (it != DebuffList->end()) DebuffList->erase(it);
}

// --- Chain thunder ---

void EntityBase::AddThunder2Round(EntityBase* target, int32_t debuffid, float ThunderRatio) {
  AddThunder2Round(target, debuffid, ThunderRatio, EntityAttachSettings::Get().thunderRange);
}

void EntityBase::AddThunder2Round(EntityBase* target, int32_t debuffid, float ThunderRatio, float range) {
  ReleaseManager* release = GameLogic::Release();
  if (target == nullptr || release == nullptr) return;
  const std::vector<EntityBase*> round = release->Entity()->GetRoundEntities(target, range, false);
  for (EntityBase* e : round) {
    // The buff's source is this entity, while the lightning line is drawn from target to its
    // neighbour.
    BattleLogic::SendBuff(e, this, debuffid, {ThunderRatio});
    target->ThunderLineTo(e);
  }
  // With nobody in range there is no sound; otherwise it plays once for the whole round, however
  // many were struck.
  if (round.empty()) return;
  if (SoundManager* sound = BattleLinks::Get().Sound())
    sound->PlayBattleSpecial(EntityAttachSettings::Get().thunderSound, target->position());
}

// --- Goods ---

void EntityBase::GetGoods(int32_t goodid) {
  BattleInGetGoods(goodid);
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateGood(goodid);
}

// Applies the goods without touching the save, which GetGoods updates afterwards. An id without a
// row is reported and has no effect on the entity.
void EntityBase::BattleInGetGoods(int32_t goodid) {
  const MapDrop* row = LocalModelManager::Instance().MapDropModel().GetBeanById(goodid);
  if (row == nullptr) {
    SdkManager::Bugly_Report("EntityBase", "GetGoods: no MapDrop row " + std::to_string(goodid));
    return;
  }
  row->GetGoods(*this);
}
