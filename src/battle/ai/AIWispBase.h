// The base of the wisps, the hero's pets that fly beside it: a foot circle under the pet, no start
// delay, the pet's own weapon from its row. One sequence runs for ever: while the room's door is open
// the wisp catches up with its owner and strolls near it; with a target it weaves at it and attacks.
// The ids that share this behaviour are registered under their own names with this class.
#pragma once
#include <cstdint>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIPetCommon.h"

class AIWispBase : public AIBase {
 public:
  // The nearest living opponent of the wisp, at any distance, becomes its hatred target (none found:
  // the old target stays); true when one was found.
  bool FindTarget();
  EntityBase* mParent() const;
  int32_t AttackID = 0;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
  virtual Node GetAILogic();

 private:
  AIPetCommon pet_;
};
