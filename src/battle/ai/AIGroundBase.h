// The base of the burrowing monsters: a ground-break effect lies under the entity, whose clips the
// burrow plays as the entity goes down ("Miss") and comes up ("Show"). Subclasses that override
// OnInitOnce call this one first.
#pragma once
#include "engine/anim/Animation.h"
#include "engine/scene/Ref.h"
#include "src/battle/ai/AIBase.h"


class AIGroundBase : public AIBase {
 public:
  ~AIGroundBase() override;
  void SetEntity(EntityBase* entity) override;
  // The clip of coming up (true) or of going down (false); nothing without the effect.
  void GroundShow(bool value);
  // The ground AI bound to an entity (whoever owns it); none otherwise.
  static AIGroundBase* Of(EntityBase* entity);

  engine::Ref<engine::Animation> mAni_Ground;  // the clip player of the ground-break effect

 protected:
  void OnInitOnce() override;
};
