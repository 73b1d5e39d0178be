// The common work of one installed skill effect: it reads the effect's own SkillAlone row, applies that
// row's attribute strings to the owner, hangs the row's visual effect on the owner and hands over to the
// class's install hook; uninstall takes the same things back and then runs the class's teardown. The
// owning SkillBase creates it by its registered class name and holds it; it acts once between Install and
// its first Uninstall. What a class takes while installed (subscriptions, clocks, tweens) goes into
// Owned() and is released right after the class's own teardown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RegisteredName.h"
#include "engine/scene/Ref.h"
#include "src/battle/skill/SkillArgReader.h"
#include "src/battle/entity/SkillArgs.h"
#include "src/battle/skill/SkillOwned.h"
#include "src/tables/models/MapGoods.h"

class EntityBase;
struct SkillAlone;
struct SkillBattle;
namespace engine {
class GameObject;
}

class AttributeCtrlBase : public engine::RegisteredName {
 public:
  virtual ~AttributeCtrlBase();

  // className is the name the class was registered under; it gives ClassName and ClassID.
  void Install(EntityBase* entity, const SkillBattle* skilldata, const SkillAlone* skill, const SkillArgs& args,
               const std::string& className);
  // Only the first call after Install acts; an effect may end itself this way (a room change).
  void Uninstall();

  bool Installed() const { return bInit; }
  const SkillAlone* m_Data() const { return _data; }
  void m_Data(const SkillAlone* data) { _data = data; }
  const SkillBattle* m_SkillData() const { return _skillData; }
  void m_SkillData(const SkillBattle* data) { _skillData = data; }
  EntityBase* Owner() const { return m_Entity; }
  engine::GameObject* Effect() const { return effect.get(); }

 protected:
  virtual void OnInstall(const SkillArgs& args) { OnInstall(); }
  virtual void OnInstall() {}
  virtual void OnUninstall() {}

  void ExcuteAttributes();
  void InstallAttrs(int32_t symbol);
  void CreateEffect();
  void RemoveEffect();

  // Readers over the effect's own Args (E) and the installing skill's Args (S), tagged with the class name.
  SkillArgReader ArgsE() const;
  SkillArgReader ArgsS() const;
  // The SkillBattle id reports name (0 without a row).
  int32_t SkillID() const;
  SkillOwned& Owned() { return mOwned; }

  // The owner outlives its skills: it uninstalls them before it goes.
  EntityBase* m_Entity = nullptr;

 private:
  std::vector<MapGoods::GoodData> list;
  engine::Ref<engine::GameObject> effect;
  bool bInit = false;
  const SkillAlone* _data = nullptr;
  const SkillBattle* _skillData = nullptr;
  SkillOwned mOwned;
};
