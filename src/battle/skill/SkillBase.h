// One granted skill on an entity (one SkillBattle row): Install applies the row's attribute strings,
// creates and installs one effect object per effect id, sends the row's buffs to the owner, adds its
// debuffs to the owner's shot debuffs and plays its learn effect; Uninstall takes back exactly what
// Install gave, effects in reverse order. The entity root files it in one of its skill collections.
// The stacking buff instances its install created are kept and removed by its uninstall, so a skill's
// stacking buff (even one without an end) never outlives the skill.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/entity/SkillArgs.h"
#include "src/tables/models/MapGoods.h"

class EntityBase;
class SkillAloneBase;
struct SkillBattle;

class SkillBase {
 public:
  SkillBase();
  virtual ~SkillBase();

  void Install(EntityBase* entity, const SkillBattle* data, const SkillArgs& args);
  // Only the first call after Install acts.
  void Uninstall();
  // The two halves of Install.
  void InstallEffects(const SkillArgs& args);
  // The attribute strings applied with symbol (+1 install, -1 uninstall).
  void UpdateAttributes(int32_t symbol);

  EntityBase* Entity() const { return m_Entity; }
  const SkillBattle* Data() const { return m_Data; }
  bool Installed() const { return bInstalled; }
  const std::vector<std::unique_ptr<SkillAloneBase>>& Effects() const { return effects; }

 protected:
  virtual void OnInstall(const SkillArgs&) {}
  virtual void OnUninstall() {}

 private:
  void SendBuffs();
  void RemoveBuffs();

  EntityBase* m_Entity = nullptr;  // the owner outlives its skills: it uninstalls them at its teardown
  const SkillBattle* m_Data = nullptr;
  std::vector<std::unique_ptr<SkillAloneBase>> effects;
  std::vector<MapGoods::GoodData> mAttributes;  // parsed once at install, taken back at uninstall
  std::vector<uint64_t> mOverBuffSerials;       // the stacking instances the install created
  bool bInstalled = false;
};
