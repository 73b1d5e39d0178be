// An area a skill effect places: for a fixed time (the installing skill's Args[1], seconds) it sends the
// placing effect's debuffs every unpaused frame to every enemy standing in it, then returns to the
// effect pool and raises OnGoodDeInit.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "src/core/PauseObject.h"

#include "src/battle/entity/EntityBase.h"
class SkillAloneBase;
namespace engine {
class Collider;
}

class SkillAloneGoodCtrlBase : public PauseObject {
 public:
  void Init(EntityBase* entity, SkillAloneBase* alone);
  void DeInit();
  engine::Event<SkillAloneGoodCtrlBase*> OnGoodDeInit;
  size_t InsideCount() const { return mList.size(); }
  bool Running() const { return mRunning; }

 protected:
  void UpdateProcess() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  virtual void OnInit() {}
  virtual bool CanHitEntity(EntityBase* target) { return true; }

  SkillAloneBase* mSkillAlone = nullptr;
  engine::Ref<EntityBase> m_Entity;
  float time = 0;       // seconds
  float starttime = 0;  // Updater::AliveTime at init
  std::vector<engine::Ref<EntityBase>> mList;
  std::vector<int32_t> debuffs;

 private:
  EntityBase* EntityOf(engine::Collider* other) const;
  bool mRunning = false;
};
