// One learned skill on an entity: the SkillBattle row's attribute strings applied to the owner, its
// buffs sent to it, its debuffs added to the owner's shot debuffs and its learn effect played; Uninstall
// takes back exactly what Install gave. The entity root files it in one of its skill collections.
// This is the skill's thin form: the effect classes ("SkillAlone" + id) join it with the skill engine.
#pragma once
#include <cstdint>
#include <vector>

#include "src/battle/skill/SkillArgs.h"
#include "src/tables/models/MapGoods.h"

class EntityBase;
struct SkillBattle;

class SkillBase {
 public:
  virtual ~SkillBase() = default;

  void Install(EntityBase* entity, const SkillBattle* data, const SkillArgs& args);
  // Only the first call after Install acts.
  void Uninstall();
  // The attribute strings applied with symbol (+1 install, -1 uninstall).
  void UpdateAttributes(int32_t symbol);

  EntityBase* Entity() const { return m_Entity; }
  const SkillBattle* Data() const { return m_Data; }
  bool Installed() const { return bInstalled; }

 protected:
  virtual void OnInstall(const SkillArgs&) {}
  virtual void OnUninstall() {}

 private:
  EntityBase* m_Entity = nullptr;  // the owner outlives its skills: it uninstalls them at its teardown
  const SkillBattle* m_Data = nullptr;
  std::vector<MapGoods::GoodData> mAttributes;  // parsed once at install, taken back at uninstall
  bool bInstalled = false;
};
