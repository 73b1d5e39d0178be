// The behaviour of the AI-driven hero: again and again a very short random wander or an attack that
// turns toward the target first. Its attack side adds one automatic first attack and keeps the hero
// turned toward its target whenever it stands still.
#pragma once
#include <cstdint>

#include "src/battle/ai/AIBase.h"

class EntityBase;

class AIHero : public AIBase {
 public:
  AIHero();
  // The wander: one random walk of the length drawn when the tree was built.
  Node GetActionMoveOne();
  int32_t WanderMs() const { return mWanderMs; }

 protected:
  void OnInit() override;
  void OnAIDeInit() override {}

 private:
  int32_t mWanderMs = 0;
};

// Drives the entity's own attack control (EntityBase::m_AttackCtrl, which the AI's attack nodes drive
// too): its per-frame turn, then the automatic first attack. The state goes 0 (before it), 1 (attack
// stick held while turning), 2 (released) and stays at 2.
class AIHeroAttackControl {
 public:
  void Init(EntityBase* entity) { m_Entity = entity; }
  void UpdateProgress();
  void AutoAttackUpdate();

  int32_t attackState = 0;

 private:
  EntityBase* m_Entity = nullptr;
};
