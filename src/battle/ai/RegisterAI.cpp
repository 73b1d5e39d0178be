// This folder's classes: the attack controllers by name ("EntityAttack" + id). The behaviours ("AI" +
// id) join here family by family.
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"
// The burrowing base.
#include "src/battle/ai/AIGroundBase.h"
// The wisps.
#include "src/battle/ai/AIWispBase.h"

void RegisterAIFolder() {
  RegisterEntityAttacks(EntityAttackBase::Registry());
  // The burrowing base.
  AIBase::RegisterClass<AIGroundBase>(AIBase::Registry(), "AIGroundBase");
  // The wisps, one behaviour for the five kinds.
  for (const char* name : {"AI2013", "AI2014", "AI2015", "AI2016", "AI2017"}) AIBase::RegisterClass<AIWispBase>(AIBase::Registry(), name);
}
