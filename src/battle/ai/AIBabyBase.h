// The base of the hero's pets. One sequence runs for the whole battle: once the room's door is open the
// pet catches up with its owner; then, with an opponent anywhere in the room, it attacks three times and
// comes back beside its owner, and without one (or where the mode forbids attacks) it strolls near it.
// The ids that only take this behaviour are registered under their own names with this class.
#pragma once
#include <cstdint>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIPetCommon.h"

class EntityCallBase;

class AIBabyBase : public AIBase {
 public:
  // The nearest living opponent of the pet, at any distance, becomes its hatred target (none found: the
  // old target stays); true when one was found.
  bool FindTarget();
  EntityBase* mParent() const;
  EntityCallBase* baby() const;
  int32_t AttackID = 0;
  float fardis = 5.0f;  // units: the follow distance

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
  // The pet's one top-level node.
  virtual Node GetAILogic();
  // Adds the attack branch to the choice between attacking and strolling.
  virtual void OnAddAttack(ActionChooseIf& choose);
  Node GetAttackOrMove();
  Node GetBabyMove();
  // The room change asks nothing of a pet of this base.
  void OnGoToNextRoom(const RoomGenerateBase::Room& room) {}
  // Whether the pet has a weapon and the mode lets it attack.
  bool CanAttack() const;

 private:
  AIPetCommon pet_;
};
