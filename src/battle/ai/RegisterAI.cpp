// This folder's classes: the attack controllers by name ("EntityAttack" + id). The behaviours ("AI" +
// id) join here family by family.
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"
// --- leaps: the burrowing base ---
#include "src/battle/ai/AIGroundBase.h"
// --- end leaps ---

void RegisterAIFolder() {
  RegisterEntityAttacks(EntityAttackBase::Registry());
  // --- leaps: the burrowing base ---
  AIBase::RegisterClass<AIGroundBase>(AIBase::Registry(), "AIGroundBase");
  // --- end leaps ---
}
