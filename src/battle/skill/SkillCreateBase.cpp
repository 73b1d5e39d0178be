/*
 * Runs a one-shot timer around a member's own setup and cleanup. Init lets the member set time,
 * then starts the timer that calls the creator back. Deinit and OnDestroy both stop it and run
 * OnDeinit, but only Deinit hands the object to the effect pool.
 */
#include "src/battle/skill/SkillCreateBase.h"

#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/skill/SkillArgReader.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"

void SkillCreateBase::Init(EntityBase* entity, const std::vector<std::string>& args) {
  m_Entity = entity;
  // Cleared so that a member that sets no time is reported instead of inheriting the last use's.
  time = 0;
  OnInit(args);
  if (time == 0) SdkManager::Bugly_Report("SkillCreateBase", std::string("Init ") + ClassName() + " time is 0");
  if (seq.IsActive()) seq.Kill(false);
  engine::Ref<SkillCreateBase> self(this);
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(time).AppendCallback([self] {
    SkillCreateBase* me = self.get();
    if (me != nullptr && me->mCallback) me->mCallback(me);
  });
}

void SkillCreateBase::OnDestroy() {
  if (seq.IsActive()) seq.Kill(false);
  OnDeinit();
}

void SkillCreateBase::Deinit() {
  if (seq.IsActive()) seq.Kill(false);
  OnDeinit();
  BattleLogic::EffectCache(gameObject());
}

float SkillCreateBase::Arg(const std::vector<std::string>& args, size_t index) const {
  return SkillArgReader(&args, 0, ClassName()).Float(index);
}
