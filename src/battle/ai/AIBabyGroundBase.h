// The base of the pets that walk the ground grid: each walks to its own slot beside its owner, rests,
// and attacks when there is an opponent (resting longer when there is none). A class on it sets its
// slot before the tree is built.
#pragma once
#include <cstdint>

#include "src/battle/ai/AIBabyBase.h"

class AIBabyGroundBase : public AIBabyBase {
 public:
  int32_t groundIndex = -1;

 protected:
  Node GetAILogic() override;
};
